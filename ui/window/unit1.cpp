#include "ui/window/unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ui/chart/pie_chart_series.h"
#include "ui/chart/wage_chart.h"
#include "ui/chart/wage_chart_refill.h"
#include "ui/credit/credit_line.h"
#include "ui/panel/explanation_panel.h"
#include "ui/panel/memo_edit.h"
#include "ui/window/explanation_reading.h"
#include "ui/window/field_events.h"
#include "ui/window/handler_guard.h"
#include "ui/window/press_action.h"
#include "ui/window/regional_settings.h"
#include "ui/window/result_fields.h"
#include "view/calculate_command/calculate_command.h"
#include "view/chart_model/chart_model.h"
#include "view/credit_banner/credit_banner.h"
#include "view/panel_state/panel_state.h"
#include "wage/number_text.h"

TForm1* Form1 = nullptr;
int CreditIndex = 0;

namespace {

char16_t currentDecimalSeparator = u'.';

// The frame the layout was designed for: 800 x 600 outside around a 792 x 566 client area.
constexpr QSize DesignFrame(8, 34);

char16_t ReadDecimalSeparator() {
    const QString point = ui::UserDecimalSeparator();
    return point.isEmpty() ? u'.' : point.at(0).unicode();
}

QString FromUtf16(const std::u16string& text) { return QString::fromStdU16String(text); }

// The design switches a control's tooltip on (ShowHint) and gives it a text (Hint). A Qt widget
// shows its tooltip wherever it has a text, so both come down to the text and the time the
// tooltip stays up; the 500 ms before it comes up belong to the application's style.
void ShowHint(QWidget* control, const char* hint) {
    constexpr int HintHidePauseMs = 2500;
    control->setToolTipDuration(HintHidePauseMs);
    control->setToolTip(QString::fromUtf8(hint));
}

// How a control draws its text: the form's font, bold, or bold in red.
enum class Face { Form, Bold, BoldRed };

void SetFace(QWidget* control, Face face, QPalette::ColorRole textRole) {
    if (face == Face::Form) return;
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
    if (face != Face::BoldRed) return;
    QPalette palette = control->palette();
    palette.setColor(textRole, Qt::red);
    control->setPalette(palette);
}

// Which characters a field takes from the keyboard.
enum class Typing { Any, DigitsOnly };

struct ControlDesign;

// Makes the control of a member's own type on the form and keeps it in that member, and finds
// it there again.
struct ControlMember {
    QWidget* (*Create)(TForm1& form, const ControlDesign& design);
    QWidget* (*Get)(const TForm1& form);
};

// One control of the design. Labels, which take no focus, have a table of their own below.
struct ControlDesign {
    ControlMember Member;
    const char* Name;
    QRect Place;                 // left, top, width, height at design time
    const char* Text;            // initial text or caption, UTF-8
    const char* Tooltip;         // given by FormCreate; nullptr: the control shows none
    const char* AccessibleName;  // nullptr: a button's or box's caption, the chart's title, and
                                 // for a result field the figure table's name
    Face Font;
    Typing Keys;
};

// Each type of control takes its text from its row, with the settings all controls of that
// type share in the design.
void ApplyDesign(QLineEdit* field, const QString& text) { field->setText(text); }

void ApplyDesign(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    button->setAccessibleName(caption);
    // A focused button runs on Enter or Space; there is no default button, so Enter in a field
    // runs nothing.
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(true);
}

void ApplyDesign(QPlainTextEdit* panel, const QString& text) {
    panel->setPlainText(text);
    panel->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setTabChangesFocus(true);
}

void ApplyDesign(ui::WageChart* chart, const QString& title) {
    chart->SetTitle(title);
    chart->setAccessibleName(title);
    chart->SetValueText(
        [](double value) { return FromUtf16(wage::FormatReal(value, DecimalSeparator())); });
}

template <auto Member>
QWidget* CreateControl(TForm1& form, const ControlDesign& design) {
    using Declared = std::remove_pointer_t<std::remove_reference_t<decltype(form.*Member)>>;
    auto* control = new Declared(&form);
    form.*Member = control;
    control->setObjectName(QString::fromLatin1(design.Name));
    control->setGeometry(design.Place);
    ApplyDesign(control, QString::fromUtf8(design.Text));
    return control;
}

template <auto Member>
QWidget* GetControl(const TForm1& form) {
    return form.*Member;
}

template <auto Member>
constexpr ControlMember Of{&CreateControl<Member>, &GetControl<Member>};

constexpr const char* InputHint = "Zadejte vstupní parametry";
constexpr const char* ResultHint =
    "Po stisku tlačítka \"Výpočet\" zde obdržíte údaje související se mzdou";

// The focusable controls in tab order, with the chart, which is no tab stop, at its place in
// that order. The design's row of buttons and panel boxes is uneven; FormCreate evens it.
// clang-format off
constexpr ControlDesign FormDesign[] = {
    // Member                Name         Left, top, width, height  Initial text or caption
    //     Tooltip (given by FormCreate), accessible name, face, keys
    {Of<&TForm1::Edit1>,     "Edit1",     {8, 26, 121, 21},    "10000",
        InputHint, "Hrubá mzda", Face::Form, Typing::DigitsOnly},
    {Of<&TForm1::Edit2>,     "Edit2",     {8, 72, 121, 21},    "1",
        InputHint, "Počet dětí pro daňové úlevy", Face::Form, Typing::DigitsOnly},
    {Of<&TForm1::Edit3>,     "Edit3",     {8, 175, 98, 21},    "",
        ResultHint, nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Edit7>,     "Edit7",     {8, 393, 121, 21},   "",
        ResultHint, nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Button2>,   "Button2",   {709, 520, 75, 25},  "Zadání",
        "Po stisku se zobrazí zadání", nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::CheckBox1>, "CheckBox1", {392, 524, 169, 17}, "Zobrazit fragmenty programu",
        "Po zatržení budou zobrazovány odpovídající fragmenty programu", nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::CheckBox2>, "CheckBox2", {584, 524, 97, 17},  "Celý program",
        "Po zatržení se zobrazí celé jádro programu", nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::CheckBox3>, "CheckBox3", {8, 107, 201, 17},   "Manželka s příjmem < 68000 Kč/rok",
        nullptr, nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Edit4>,     "Edit4",     {8, 221, 98, 21},    "",
        ResultHint, nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Edit5>,     "Edit5",     {8, 267, 98, 21},    "",
        ResultHint, nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Edit6>,     "Edit6",     {8, 313, 98, 21},    "",
        ResultHint, nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Edit8>,     "Edit8",     {8, 440, 121, 21},   "",
        ResultHint, nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Edit9>,     "Edit9",     {8, 488, 121, 21},   "",
        ResultHint, nullptr, Face::Bold, Typing::Any},
    {Of<&TForm1::Edit10>,    "Edit10",    {168, 393, 121, 21}, "",
        ResultHint, nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Edit11>,    "Edit11",    {168, 440, 121, 21}, "",
        ResultHint, nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Memo1>,     "Memo1",     {304, 8, 481, 505},  "Memo1",
        nullptr, "Vysvětlení", Face::Form, Typing::Any},
    {Of<&TForm1::Button1>,   "Button1",   {304, 519, 75, 25},  "Výpočet",
        "Po stisku bude proveden výpočet", nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Edit12>,    "Edit12",    {168, 488, 121, 21}, "",
        ResultHint, nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Edit13>,    "Edit13",    {168, 528, 121, 21}, "",
        ResultHint, nullptr, Face::BoldRed, Typing::Any},
    {Of<&TForm1::Chart1>,    "Chart1",    {112, 175, 193, 159}, chart_model::ChartTitle.data(),
        nullptr, nullptr, Face::Form, Typing::Any},
    {Of<&TForm1::Edit14>,    "Edit14",    {192, 72, 88, 21},   "1117",
        nullptr, "Výše ůlevy na dítě", Face::Form, Typing::Any},
};
// clang-format on

// The captions. A label's size is fitted to its caption in the face actually used.
struct LabelDesign {
    QLabel* TForm1::*Member;
    const char* Name;
    QPoint Place;
    const char* Caption;
    QLineEdit* TForm1::*Captions;  // the field it names; nullptr for a column's heading
    Face Font;
};

// clang-format off
constexpr LabelDesign LabelsDesign[] = {
    {&TForm1::Label1,  "Label1",  {8, 7},     "Hrubá mzda",                  &TForm1::Edit1,  Face::Form},
    {&TForm1::Label2,  "Label2",  {8, 53},    "Počet dětí pro daňové úlevy", &TForm1::Edit2,  Face::Form},
    {&TForm1::Label16, "Label16", {192, 56},  "Výše ůlevy na dítě",          &TForm1::Edit14, Face::Form},
    {&TForm1::Label7,  "Label7",  {8, 156},   "Super hrubá mzda",            &TForm1::Edit3,  Face::Form},
    {&TForm1::Label5,  "Label5",  {8, 202},   "Základ daně",                 &TForm1::Edit4,  Face::Form},
    {&TForm1::Label4,  "Label4",  {8, 248},   "Daň bez slev",                &TForm1::Edit5,  Face::Form},
    {&TForm1::Label6,  "Label6",  {8, 294},   "Daň se slevami",              &TForm1::Edit6,  Face::Form},
    {&TForm1::Label3,  "Label3",  {8, 355},   "Zaměstnanec",                 nullptr,         Face::Bold},
    {&TForm1::Label8,  "Label8",  {8, 376},   "Sociální pojištění",          &TForm1::Edit7,  Face::Form},
    {&TForm1::Label9,  "Label9",  {8, 424},   "Zdravotní pojištění",         &TForm1::Edit8,  Face::Form},
    {&TForm1::Label10, "Label10", {8, 472},   "Čistá mzda",                  &TForm1::Edit9,  Face::Form},
    {&TForm1::Label11, "Label11", {168, 355}, "Zaměstnavatel",               nullptr,         Face::Bold},
    {&TForm1::Label12, "Label12", {168, 376}, "Sociální pojištění",          &TForm1::Edit10, Face::Form},
    {&TForm1::Label13, "Label13", {168, 424}, "Zdravotní pojištění",         &TForm1::Edit11, Face::Form},
    {&TForm1::Label15, "Label15", {172, 469}, "Náklady zaměstnavatele",      &TForm1::Edit12, Face::Form},
    {&TForm1::Label14, "Label14", {35, 531},  "Odvod státu",                 &TForm1::Edit13, Face::BoldRed},
};
// clang-format on

}  // namespace

char16_t DecimalSeparator() { return currentDecimalSeparator; }

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    currentDecimalSeparator = ReadDecimalSeparator();
    CreateControls();
    ConnectHandlers();
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(792, 566);
    setFont(QFont(QStringLiteral("Tahoma")));
    QFont formFont = font();
    formFont.setPixelSize(11);
    setFont(formFont);

    // Made in tab order, so that the focus chain is the design's.
    std::array<QWidget*, std::size(FormDesign)> controls{};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlDesign& design = FormDesign[i];
        QWidget* control = controls[i] = design.Member.Create(*this, design);
        SetFace(control, design.Font, QPalette::Text);
        if (design.AccessibleName) {
            control->setAccessibleName(QString::fromUtf8(design.AccessibleName));
        }
        if (design.Keys == Typing::DigitsOnly) new ui::DigitsOnlyTyping(control);
        if (auto* field = qobject_cast<QLineEdit*>(control)) ui::ReadAsProgramField(field);
    }
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (!(control->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) setTabOrder(previous, control);
        previous = control;
    }

    // Read-only from the start, so that they stay so if FormCreate stops early. Screen readers
    // read the key hint after the field's tooltip.
    for (const ui::ResultFieldRow& row : ui::ResultFieldTable) {
        QLineEdit* field = this->*row.Field;
        field->setReadOnly(true);
        field->setAccessibleName(QString::fromUtf8(row.AccessibleName));
        field->setAccessibleDescription(QString::fromUtf8(ui::ResultFieldKeyHint));
    }

    // A bold caption is made bold first, so that its text is laid out once.
    for (const LabelDesign& design : LabelsDesign) {
        auto* label = new QLabel(QString::fromUtf8(design.Caption), this);
        this->*design.Member = label;
        label->setObjectName(QString::fromLatin1(design.Name));
        SetFace(label, design.Font, QPalette::WindowText);
        label->move(design.Place);
        label->adjustSize();
        if (design.Captions) {
            // Screen readers name a field by its label; the label tells the field's own name,
            // which has the column that the caption on the screen leaves to its heading.
            QLineEdit* field = this->*design.Captions;
            label->setBuddy(field);
            label->setAccessibleName(field->accessibleName());
        }
    }

    // The wage split chart; empty until the first calculation.
    Series1 = Chart1->Series();
    Series1->setObjectName(QStringLiteral("Series1"));

    // The credit line's surface and its timer, which runs from now on and is never stopped.
    creditLine_ = new ui::CreditLine(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(credit_banner::CreditTickIntervalMs);
    Timer1->start();
}

void TForm1::ConnectHandlers() {
    const auto handle = [this](auto* sender, auto signal, std::function<void()> handler) {
        connect(sender, signal, this, [handler = std::move(handler)] { ui::RunHandler(handler); });
    };
    handle(Button1, &QPushButton::clicked, [this] { Button1Click(Button1); });
    handle(Button2, &QPushButton::clicked, [this] { Button2Click(Button2); });
    // A check box's click handler runs on every change of its state, also one made by code.
    handle(CheckBox1, &QCheckBox::toggled, [this] { CheckBox1Click(CheckBox1); });
    handle(CheckBox2, &QCheckBox::toggled, [this] { CheckBox2Click(CheckBox2); });
    handle(Timer1, &QTimer::timeout, [this] { Timer1Timer(Timer1); });

    // A click on a result field or the chart runs the handler the figure table binds to it. One
    // made without the mouse takes the user to the explanation, and back if it cannot be shown.
    auto* reading = new ui::ExplanationReading(Memo1);
    const auto explain = [reading](bool byMouse, QWidget* from, QWidget* pressed,
                                   const std::function<void()>& show) {
        if (byMouse) return show();
        reading->Enter(from, pressed);
        try {
            show();
        } catch (...) {
            reading->GoBack();
            throw;
        }
    };
    for (const ui::ResultFieldRow& row : ui::ResultFieldTable) {
        QLineEdit* field = this->*row.Field;
        auto* source = new ui::ClickSource(field);
        handle(source, &ui::ClickSource::Clicked,
               [this, field, source, explain, click = row.Click] {
                   explain(source->ByMouse(), field, field,
                           [this, field, click] { (this->*click)(field); });
               });
    }
    handle(Chart1, &ui::WageChart::Clicked, [this, explain] {
        explain(Chart1->ClickedByMouse(), QApplication::focusWidget(), Chart1,
                [this] { (this->*ui::ChartFigure.Click)(Chart1); });
    });
}

QSize TForm1::OuterSize() const {
    const QSize frame = frameGeometry().size();
    return frame != size() ? frame : size() + DesignFrame;
}

void TForm1::SetOuterSize(int width, int height) {
    const QSize frame = frameGeometry().size() - size();
    const bool frameKnown = !frame.isNull();
    pendingOuterSize_ = frameKnown ? QSize() : QSize(width, height);
    resize(QSize(width, height) - (frameKnown ? frame : DesignFrame));
}

bool TForm1::event(QEvent* event) {
    // Most window systems report the frame only once the window is on screen.
    const QEvent::Type type = event->type();
    if (pendingOuterSize_.isValid() && isVisible() &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        const QSize frame = frameGeometry().size() - size();
        if (!frame.isNull()) {
            const QSize outer = std::exchange(pendingOuterSize_, QSize());
            const bool normal = !(
                windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
            if (normal && frame != DesignFrame) resize(outer - frame);
        }
    }
    return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) currentDecimalSeparator = ReadDecimalSeparator();
    QWidget::changeEvent(event);
}

void TForm1::FormCreate(QObject* /*Sender*/) {
    Form1->SetOuterSize(800, 600);
    Form1->setWindowTitle(QStringLiteral("Výpočet čisté mzdy"));
    LoadPanelFile(QString::fromUtf8(panel_state::IntroductionFile));

    for (const ControlDesign& design : FormDesign) {
        if (design.Tooltip) ShowHint(design.Member.Get(*Form1), design.Tooltip);
    }

    for (const ui::ResultFieldRow& row : ui::ResultFieldTable) {
        QLineEdit* field = Form1->*row.Field;
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, QColor(row.Tint));
        field->setPalette(palette);
    }

    // The buttons and the panel boxes line up on the row of Edit13 (tops 526 and 530); a
    // FormCreate that stops at the introduction leaves them at their design places.
    Form1->Button1->move(Form1->Button1->x(), 526);
    Form1->Button2->move(Form1->Button2->x(), Form1->Button1->y());
    Form1->CheckBox1->move(Form1->CheckBox1->x(), 530);
    Form1->CheckBox2->move(Form1->CheckBox2->x(), Form1->CheckBox1->y());
}

void TForm1::Button1Click(QObject* /*Sender*/) {
    const auto text = [](const QLineEdit* field) { return field->text().toStdU16String(); };
    const wage::WageBreakdown breakdown = calculate_command::Calculate(
        {text(Form1->Edit1), text(Form1->Edit2), text(Form1->Edit14),
         Form1->CheckBox3->isChecked()},
        DecimalSeparator(), [](wage::WageFigure figure, const std::u16string& fieldText) {
            ui::ResultField(*Form1, figure)->setText(FromUtf16(fieldText));
        });
    RefillWageChart(breakdown);
}

void TForm1::Timer1Timer(QObject* /*Sender*/) { Form1->DrawCreditStep(); }

void TForm1::DrawCreditStep() {
    // Written afresh at every step.
    const credit_banner::CreditLineText CreditText = credit_banner::CreditWordingText;
    CreditIndex = Form1->creditLine_->DrawStep(CreditText, CreditIndex, Form1->OuterSize());
}
