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
#include <stdexcept>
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
#include "view/form_design/form_design.h"
#include "view/panel_state/panel_state.h"
#include "wage/number_text.h"

TForm1* Form1 = nullptr;
int CreditIndex = 0;

namespace {

char16_t currentDecimalSeparator = u'.';

char16_t ReadDecimalSeparator() {
    const QString point = ui::UserDecimalSeparator();
    return point.isEmpty() ? u'.' : point.at(0).unicode();
}

QString FromUtf16(const std::u16string& text) { return QString::fromStdU16String(text); }

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QSize QtSize(form_design::Size size) { return {size.Width, size.Height}; }

// The design switches a control's tooltip on (ShowHint) and gives it a text (Hint). A Qt widget
// shows its tooltip wherever it has a text, so both come down to the text and the time the
// tooltip stays up; the 500 ms before it comes up belong to the application's style.
void ShowHint(QWidget* control, std::string_view hint) {
    constexpr int HintHidePauseMs = 2500;
    control->setToolTipDuration(HintHidePauseMs);
    control->setToolTip(Utf8(hint));
}

using form_design::Face;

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

// Makes the control of a member's own type on the form and keeps it in that member.
using MakeControl = QWidget* (*)(TForm1& form, const form_design::ControlRow& design);

// Each type of control takes its text from its row, with the settings all controls of that
// type share in the design.
void ApplyDesign(QLineEdit* field, const QString& text) { field->setText(text); }

void ApplyDesign(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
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
    chart->SetValueText(
        [](double value) { return FromUtf16(wage::FormatReal(value, DecimalSeparator())); });
}

template <auto Member>
QWidget* CreateControl(TForm1& form, const form_design::ControlRow& design) {
    using Declared = std::remove_pointer_t<std::remove_reference_t<decltype(form.*Member)>>;
    auto* control = new Declared(&form);
    form.*Member = control;
    const form_design::Rect& place = design.Place;
    control->setGeometry(place.Left, place.Top, place.Width, place.Height);
    ApplyDesign(control, Utf8(design.Text));
    return control;
}

// The member each control of the design is kept in, by its design name.
struct ControlMember {
    std::string_view Name;
    MakeControl Make;
};

// clang-format off
constexpr ControlMember ControlMembers[] = {
    {"Edit1", &CreateControl<&TForm1::Edit1>},   {"Edit2", &CreateControl<&TForm1::Edit2>},
    {"Edit3", &CreateControl<&TForm1::Edit3>},   {"Edit4", &CreateControl<&TForm1::Edit4>},
    {"Edit5", &CreateControl<&TForm1::Edit5>},   {"Edit6", &CreateControl<&TForm1::Edit6>},
    {"Edit7", &CreateControl<&TForm1::Edit7>},   {"Edit8", &CreateControl<&TForm1::Edit8>},
    {"Edit9", &CreateControl<&TForm1::Edit9>},   {"Edit10", &CreateControl<&TForm1::Edit10>},
    {"Edit11", &CreateControl<&TForm1::Edit11>}, {"Edit12", &CreateControl<&TForm1::Edit12>},
    {"Edit13", &CreateControl<&TForm1::Edit13>}, {"Edit14", &CreateControl<&TForm1::Edit14>},
    {"Button1", &CreateControl<&TForm1::Button1>}, {"Button2", &CreateControl<&TForm1::Button2>},
    {"CheckBox1", &CreateControl<&TForm1::CheckBox1>},
    {"CheckBox2", &CreateControl<&TForm1::CheckBox2>},
    {"CheckBox3", &CreateControl<&TForm1::CheckBox3>},
    {"Memo1", &CreateControl<&TForm1::Memo1>},   {"Chart1", &CreateControl<&TForm1::Chart1>},
};

struct LabelMember {
    // cppcheck misses the read in LabelNamed, behind its member-pointer return type.
    // cppcheck-suppress unusedStructMember
    std::string_view Name;
    QLabel* TForm1::*Member;
};

constexpr LabelMember LabelMembers[] = {
    {"Label1", &TForm1::Label1},   {"Label2", &TForm1::Label2},   {"Label3", &TForm1::Label3},
    {"Label4", &TForm1::Label4},   {"Label5", &TForm1::Label5},   {"Label6", &TForm1::Label6},
    {"Label7", &TForm1::Label7},   {"Label8", &TForm1::Label8},   {"Label9", &TForm1::Label9},
    {"Label10", &TForm1::Label10}, {"Label11", &TForm1::Label11}, {"Label12", &TForm1::Label12},
    {"Label13", &TForm1::Label13}, {"Label14", &TForm1::Label14}, {"Label15", &TForm1::Label15},
    {"Label16", &TForm1::Label16},
};
// clang-format on

[[noreturn]] void NoMember(std::string_view name) {
    throw std::logic_error("the window has no member for " + std::string(name));
}

MakeControl MakerNamed(std::string_view name) {
    for (const ControlMember& member : ControlMembers) {
        if (member.Name == name) return member.Make;
    }
    NoMember(name);
}

QLabel* TForm1::*LabelNamed(std::string_view name) {
    for (const LabelMember& member : LabelMembers) {
        if (member.Name == name) return member.Member;
    }
    NoMember(name);
}

}  // namespace

char16_t DecimalSeparator() { return currentDecimalSeparator; }

TForm1::TForm1(QWidget* parent) : TForm1(form_design::Design, parent) {}

TForm1::TForm1(const form_design::FormDesign& design, QWidget* parent)
    : QWidget(parent), design_(design) {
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
    setWindowTitle(Utf8(design_.DesignCaption));
    resize(QtSize(design_.DesignClient));
    setFont(QFont(Utf8(design_.FormFont.Family)));
    QFont formFont = font();
    formFont.setPixelSize(design_.FormFont.PixelSize);
    setFont(formFont);

    // Made in tab order, so that the focus chain is the design's.
    std::array<QWidget*, form_design::ControlCount> controls{};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const form_design::ControlRow& design = design_.Controls[i];
        QWidget* control = controls[i] = MakerNamed(design.Name)(*this, design);
        control->setObjectName(Utf8(design.Name));
        control->setAccessibleName(Utf8(form_design::AccessibleName(design_, design)));
        SetFace(control, design.Font, QPalette::Text);
        if (design.DigitsOnly) new ui::DigitsOnlyTyping(control);
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            // Read-only from the start, so that they stay so if FormCreate stops early.
            field->setReadOnly(design.ReadOnly);
            ui::ReadAsProgramField(field);
        }
    }
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (!(control->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) setTabOrder(previous, control);
        previous = control;
    }

    // Screen readers read the key hint after the field's tooltip.
    for (const ui::ResultFieldRow& row : ui::ResultFieldTable) {
        (this->*row.Field)->setAccessibleDescription(QString::fromUtf8(ui::ResultFieldKeyHint));
    }

    // A bold caption is made bold first, so that its text is laid out once.
    for (const form_design::LabelRow& design : design_.Labels) {
        auto* label = new QLabel(Utf8(design.Caption), this);
        this->*LabelNamed(design.Name) = label;
        label->setObjectName(Utf8(design.Name));
        SetFace(label, design.Font, QPalette::WindowText);
        label->move(design.Place.Left, design.Place.Top);
        label->adjustSize();
        if (!design.Names.empty()) {
            // Screen readers name a field by its label; the label tells the field's own name,
            // which has the column that the caption on the screen leaves to its heading.
            auto* field = findChild<QWidget*>(Utf8(design.Names));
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

// The frame the layout was designed for: the set-up's outer size around the design's client area.
QSize TForm1::DesignFrame() const { return QtSize(design_.Outer) - QtSize(design_.DesignClient); }

QSize TForm1::OuterSize() const {
    const QSize frame = frameGeometry().size();
    return frame != size() ? frame : size() + DesignFrame();
}

void TForm1::SetOuterSize(int width, int height) {
    const QSize frame = frameGeometry().size() - size();
    const bool frameKnown = !frame.isNull();
    pendingOuterSize_ = frameKnown ? QSize() : QSize(width, height);
    resize(QSize(width, height) - (frameKnown ? frame : DesignFrame()));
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
            if (normal && frame != DesignFrame()) resize(outer - frame);
        }
    }
    return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) currentDecimalSeparator = ReadDecimalSeparator();
    QWidget::changeEvent(event);
}

void TForm1::FormCreate(QObject* /*Sender*/) {
    const form_design::FormDesign& design = Form1->design_;
    Form1->SetOuterSize(design.Outer.Width, design.Outer.Height);
    Form1->setWindowTitle(Utf8(design.Caption));
    LoadPanelFile(QString::fromUtf8(panel_state::IntroductionFile));

    for (const form_design::ControlRow& row : design.Controls) {
        if (!row.Tooltip.empty()) ShowHint(Form1->findChild<QWidget*>(Utf8(row.Name)), row.Tooltip);
    }

    for (const ui::ResultFieldRow& row : ui::ResultFieldTable) {
        QLineEdit* field = Form1->*row.Field;
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, QColor(row.Tint));
        field->setPalette(palette);
    }

    // The buttons and the panel boxes line up on the row of Edit13; a FormCreate that stops at
    // the introduction leaves them at their design places.
    const auto setUpTop = [&design](std::string_view name) {
        return form_design::FindControl(design, name)->SetUpTop;
    };
    Form1->Button1->move(Form1->Button1->x(), setUpTop("Button1"));
    Form1->Button2->move(Form1->Button2->x(), Form1->Button1->y());
    Form1->CheckBox1->move(Form1->CheckBox1->x(), setUpTop("CheckBox1"));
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
