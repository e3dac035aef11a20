// The explanation panel in the running window: loads, figure clicks, "Zadání" and the two check
// boxes, driven by mouse clicks as the user gives them.
#include "ui/panel/explanation_panel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTextCursor>
#include <ostream>
#include <stdexcept>

#include "app/startup.h"
#include "refused_file.h"
#include "ui/panel/memo_edit.h"
#include "ui/window/window_fixture.h"
#include "view/panel_text/panel_text_file.h"

namespace {

// These are three different texts, so each expectation shows what last filled the panel: Before is
// the test's own text, and the other two are the contents of uvod.txt and CP.txt.
const QString Before = QStringLiteral("Dosavadní text");
const QString Introduction = QStringLiteral("Úvod");
const QString WholeProgram = QStringLiteral("Celý program");

// The text of a UTF-8 file with its mark.
QByteArray Marked(const QString& text) { return "\xEF\xBB\xBF" + text.toUtf8(); }

// The error box text for a file that cannot be opened: the platform's path form and the
// system's own wording.
QString OpenFailure(const QString& name, const QString& reason) {
    // A full stop follows the reason here, so the reason must come without one. The name is
    // resolved against the current directory, because the panel opens bare file names.
    return QStringLiteral("Cannot open file \"%1\". %2.")
        .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(name)), reason);
}

// The fixture reaches the form's controls directly: Memo1 is the panel, CheckBox1 shows fragments
// and CheckBox2 shows the whole program, as SetBoxes' parameters name them.
class ExplanationPanelTest : public WindowTest {
protected:
    QString PanelText() const { return form_->Memo1->toPlainText(); }

    void SetPanel(const QString& text) const { form_->Memo1->setPlainText(text); }

    // Puts the boxes into a state without running their handlers.
    void SetBoxes(bool showFragments, bool wholeProgram) const {
        // The blockers mute both boxes' signals until the function returns. Because of that,
        // setChecked loads no file and cannot move the other box.
        const QSignalBlocker blockFirst(form_->CheckBox1);
        const QSignalBlocker blockSecond(form_->CheckBox2);
        form_->CheckBox1->setChecked(showFragments);
        form_->CheckBox2->setChecked(wholeProgram);
    }

    std::pair<bool, bool> Boxes() const {
        return {form_->CheckBox1->isChecked(), form_->CheckBox2->isChecked()};
    }

    // The control is found by object name and given a real left click, so the handler runs as it
    // would for the user. A failed ASSERT here leaves only this helper, so the calling test goes
    // on.
    void Click(const char* controlName) const {
        auto* control = form_->findChild<QWidget*>(QString::fromLatin1(controlName));
        ASSERT_NE(control, nullptr) << controlName;
        QTest::mouseClick(control, Qt::LeftButton);
    }

    // The one error box the last action showed.
    QString TakeOnlyError() {
        // Exactly one box must have been shown. None, or two, is a failure, and the empty string
        // returned also makes the caller's comparison fail.
        const std::vector<ReportedError> errors = TakeErrors();
        if (errors.size() != 1) {
            ADD_FAILURE() << errors.size() << " error boxes";
            return {};
        }
        return errors[0].Text;
    }
};

// Each row gives the ticks before the click, the box clicked, at most one file deleted beforehand,
// and the ticks and panel text expected afterwards.
struct BoxAction {
    const char* Name;
    std::pair<bool, bool> From;  // (CheckBox1, CheckBox2) ticked
    const char* Clicked;         // the box the user clicks
    const char* MissingFile;     // a file absent for this row, or ""
    std::pair<bool, bool> To;
    // Before here means the click left the panel as the test set it.
    QString Panel;
};

// Failure messages then print the row's name rather than its bytes.
void PrintTo(const BoxAction& row, std::ostream* out) { *out << row.Name; }

class CheckBoxTable : public ExplanationPanelTest, public testing::WithParamInterface<BoxAction> {};

TEST_P(CheckBoxTable, StateAndPanel) {
    const BoxAction& row = GetParam();
    // Both files are rewritten for every row before the optional removal, so only the row's
    // MissingFile can fail to open.
    WriteFile(QStringLiteral("uvod.txt"), Marked(Introduction));
    WriteFile(QStringLiteral("CP.txt"), Marked(WholeProgram));
    const QString missing = QString::fromLatin1(row.MissingFile);
    if (!missing.isEmpty()) {
        // The removal must succeed, or the row would pass without testing the failure.
        ASSERT_TRUE(QFile::remove(missing));
    }
    SetPanel(Before);
    // The start state is set with signals blocked, so only the clicked box's handler runs.
    SetBoxes(row.From.first, row.From.second);

    Click(row.Clicked);

    EXPECT_EQ(Boxes(), row.To);
    EXPECT_EQ(PanelText(), row.Panel);
    // Only a row with a missing file expects a box. Other rows do not look at errors.
    if (!missing.isEmpty()) {
        EXPECT_EQ(TakeOnlyError(), OpenFailure(missing, MissingFileReason()));
    }
}

// Each pair holds the ticks of CheckBox1 then CheckBox2, so OffOn means only CheckBox2 is ticked.
constexpr std::pair<bool, bool> OffOff{false, false}, OnOff{true, false}, OnOn{true, true},
    OffOn{false, true};

// The table traces the box rules. Ticking CheckBox2 from OffOff ticks CheckBox1 too and shows
// CP.txt. Unticking CheckBox1 from OnOn unticks both and shows uvod.txt. Unticking a lone
// CheckBox2 leaves the panel alone. The lambda gives each case its row's name.
INSTANTIATE_TEST_SUITE_P(
    Clicks, CheckBoxTable,
    testing::Values(
        BoxAction{"TickFragments", OffOff, "CheckBox1", "", OnOff, Before},
        BoxAction{"UntickFragments", OnOff, "CheckBox1", "", OffOff, Introduction},
        BoxAction{"TickWholeProgram", OffOff, "CheckBox2", "", OnOn, WholeProgram},
        BoxAction{"TickWholeWithFragments", OnOff, "CheckBox2", "", OnOn, WholeProgram},
        BoxAction{"UntickWholeProgram", OnOn, "CheckBox2", "", OnOff, Before},
        BoxAction{"UntickFragmentsUnticksBoth", OnOn, "CheckBox1", "", OffOff, Introduction},
        BoxAction{"TickFragmentsBesideWhole", OffOn, "CheckBox1", "", OnOn, Before},
        BoxAction{"UntickLoneWholeProgram", OffOn, "CheckBox2", "", OffOff, Before},
        // The failed introduction ends the handler before "Celý program" is unticked.
        BoxAction{"UntickFragmentsNoIntro", OnOn, "CheckBox1", "uvod.txt", OffOn, Before},
        BoxAction{"TickWholeWithoutIt", OffOff, "CheckBox2", "CP.txt", OnOn, Before}),
    [](const testing::TestParamInfo<BoxAction>& info) { return std::string(info.param.Name); });

// The error ends the handler but not the box: once the introduction is back, both boxes work on.
TEST_F(ExplanationPanelTest, BoxesWorkOnAfterAFailedIntroduction) {
    // Only uvod.txt is missing, so the first click fails on it and leaves OffOn: CheckBox1
    // unticked, CheckBox2 still ticked.
    WriteFile(QStringLiteral("CP.txt"), Marked(WholeProgram));
    ASSERT_TRUE(QFile::remove(QStringLiteral("uvod.txt")));
    SetBoxes(true, true);
    Click("CheckBox1");
    EXPECT_EQ(TakeOnlyError(), OpenFailure(QStringLiteral("uvod.txt"), MissingFileReason()));
    ASSERT_EQ(Boxes(), OffOn);

    // With the file back, the next clicks match the table rows TickFragmentsBesideWhole,
    // UntickFragmentsUnticksBoth and TickWholeProgram. This shows the failed handler left nothing
    // stuck.
    WriteFile(QStringLiteral("uvod.txt"), Marked(Introduction));
    Click("CheckBox1");
    EXPECT_EQ(Boxes(), OnOn);
    Click("CheckBox1");
    EXPECT_EQ(Boxes(), OffOff);
    EXPECT_EQ(PanelText(), Introduction);
    Click("CheckBox2");
    EXPECT_EQ(Boxes(), OnOn);
    EXPECT_EQ(PanelText(), WholeProgram);
}

TEST_F(ExplanationPanelTest, AssignmentButtonShowsIntroductionAndKeepsBoxes) {
    WriteFile(QStringLiteral("uvod.txt"), Marked(Introduction));
    SetPanel(Before);
    SetBoxes(true, true);
    // Button2 puts uvod.txt on the panel even with both boxes ticked and leaves both ticks in
    // place.
    Click("Button2");
    EXPECT_EQ(PanelText(), Introduction);
    EXPECT_EQ(Boxes(), OnOn);
}

// Each row ties a clickable control to its file stem and to the TForm1 member that handles it. A
// row therefore checks both a real click and a direct call.
struct FigureControl {
    const char* Control;
    const char* Stem;
    void (TForm1::*Handler)(QObject*);  // the click handler the window's design names
};

void PrintTo(const FigureControl& row, std::ostream* out) { *out << row.Control; }

class FigureClick : public ExplanationPanelTest, public testing::WithParamInterface<FigureControl> {
protected:
    // Each figure has two files: stem.txt holds its explanation and stem_P.txt its fragment, so
    // Edit3 uses SHM.txt and SHM_P.txt. The texts carry the stem, so a wrong file shows.
    QString Explanation() const { return QStringLiteral("Vysvětlení %1").arg(GetParam().Stem); }
    QString Fragment() const { return QStringLiteral("Fragment %1").arg(GetParam().Stem); }
    QString ExplanationFile() const { return QString::fromLatin1(GetParam().Stem) + ".txt"; }
    QString FragmentFile() const { return QString::fromLatin1(GetParam().Stem) + "_P.txt"; }
};

TEST_P(FigureClick, ShowsExplanation) {
    WriteFile(ExplanationFile(), Marked(Explanation()));
    WriteFile(FragmentFile(), Marked(Fragment()));
    // CheckBox1 is not ticked here, so the click shows the explanation even though the fragment
    // exists.
    Click(GetParam().Control);
    EXPECT_EQ(PanelText(), Explanation());
}

TEST_P(FigureClick, ShowsFragmentWhenTicked) {
    WriteFile(ExplanationFile(), Marked(Explanation()));
    WriteFile(FragmentFile(), Marked(Fragment()));
    // With CheckBox1 ticked alone, the click ends with the fragment on the panel.
    SetBoxes(true, false);
    Click(GetParam().Control);
    EXPECT_EQ(PanelText(), Fragment());
}

// The explanation is loaded first, so a missing fragment leaves it on the panel.
TEST_P(FigureClick, NoFragmentKeepsExplanation) {
    WriteFile(ExplanationFile(), Marked(Explanation()));
    // Only the fragment file is missing, so the single box names stem_P.txt.
    SetBoxes(true, false);
    Click(GetParam().Control);
    EXPECT_EQ(TakeOnlyError(), OpenFailure(FragmentFile(), MissingFileReason()));
    EXPECT_EQ(PanelText(), Explanation());
}

// The named handler does what the click does.
TEST_P(FigureClick, HandlerShowsSameFiles) {
    // The handler is called through its member pointer, with the form itself as sender. It must
    // show the same files, and follow the same box rule, as a click.
    WriteFile(ExplanationFile(), Marked(Explanation()));
    WriteFile(FragmentFile(), Marked(Fragment()));
    (form_.get()->*GetParam().Handler)(form_.get());
    EXPECT_EQ(PanelText(), Explanation());
    SetBoxes(true, false);
    (form_.get()->*GetParam().Handler)(form_.get());
    EXPECT_EQ(PanelText(), Fragment());
}

// With the explanation missing there is only one box, naming it, and none for the fragment, even
// though CheckBox1 is ticked and the fragment exists. The panel keeps Before.
TEST_P(FigureClick, NoExplanationNoFragment) {
    WriteFile(FragmentFile(), Marked(Fragment()));
    SetPanel(Before);
    SetBoxes(true, false);
    Click(GetParam().Control);
    EXPECT_EQ(TakeOnlyError(), OpenFailure(ExplanationFile(), MissingFileReason()));
    EXPECT_EQ(PanelText(), Before);
}

// There are twelve rows: Edit3 to Edit13 and Chart1, each with its own stem.
INSTANTIATE_TEST_SUITE_P(Controls, FigureClick,
                         testing::Values(FigureControl{"Edit3", "SHM", &TForm1::Edit3Click},
                                         FigureControl{"Edit4", "ZD", &TForm1::Edit4Click},
                                         FigureControl{"Edit5", "DBS", &TForm1::Edit5Click},
                                         FigureControl{"Edit6", "DSS", &TForm1::Edit6Click},
                                         FigureControl{"Edit7", "SP", &TForm1::Edit7Click},
                                         FigureControl{"Edit8", "ZP", &TForm1::Edit8Click},
                                         FigureControl{"Edit9", "CM", &TForm1::Edit9Click},
                                         FigureControl{"Edit10", "SPZ", &TForm1::Edit10Click},
                                         FigureControl{"Edit11", "ZPZ", &TForm1::Edit11Click},
                                         FigureControl{"Edit12", "NZ", &TForm1::Edit12Click},
                                         FigureControl{"Edit13", "OS", &TForm1::Edit13Click},
                                         FigureControl{"Chart1", "GR", &TForm1::Chart1Click}),
                         [](const testing::TestParamInfo<FigureControl>& info) {
                             return std::string(info.param.Control);
                         });

// A click handler without its row in the figure table would otherwise show some other figure.
TEST_F(ExplanationPanelTest, HandlerWithoutFigureRowIsAFault) {
    SetPanel(Before);
    // Button2Click has no figure row, so ShowClickedFigure throws logic_error, and the panel check
    // below shows nothing was loaded first.
    EXPECT_THROW(ui::ShowClickedFigure(&TForm1::Button2Click), std::logic_error);
    EXPECT_EQ(PanelText(), Before);
}

// A second click on an unchanged file keeps the cursor where it was. Once the file changes, the
// next click shows the new text.
TEST_F(ExplanationPanelTest, SameTextUntouchedChangedFileReread) {
    WriteFile(QStringLiteral("SHM.txt"), Marked(QStringLiteral("první\nřádek\n")));
    Click("Edit3");
    ASSERT_EQ(PanelText(), QStringLiteral("první\nřádek\n"));
    QTextCursor cursor = form_->Memo1->textCursor();
    // Position 3 is inside the first line, away from both ends of the text, so a reload that
    // resets the cursor would show.
    cursor.setPosition(3);
    form_->Memo1->setTextCursor(cursor);

    Click("Edit3");
    EXPECT_EQ(form_->Memo1->textCursor().position(), 3);

    WriteFile(QStringLiteral("SHM.txt"), Marked(QStringLiteral("nový obsah")));
    Click("Edit3");
    EXPECT_EQ(PanelText(), QStringLiteral("nový obsah"));
}

TEST_F(ExplanationPanelTest, TypingIsReplacedByTheFileAgain) {
    WriteFile(QStringLiteral("SHM.txt"), Marked(QStringLiteral("vysvětlení")));
    Click("Edit3");
    // The appended line makes the panel differ from the file, so the next click loads the file
    // again instead of leaving the panel alone.
    form_->Memo1->appendPlainText(QStringLiteral("poznámka"));
    Click("Edit3");
    EXPECT_EQ(PanelText(), QStringLiteral("vysvětlení"));
}

// Whatever ends the lines in the file, the panel shows the same lines, none doubled.
TEST_F(ExplanationPanelTest, LineEndsAndEncodingsShowTheSameLines) {
    // Four files hold the same two lines with different line ends and encodings. The last has its
    // length, 26, given, because it contains zero bytes that would otherwise end the literal
    // early.
    const QByteArray files[] = {
        Marked(QStringLiteral("čřžůě\r\ndruhý\r\n")),
        Marked(QStringLiteral("čřžůě\ndruhý\n")),
        QByteArray("\xE8\xF8\x9E\xF9\xEC\r"
                   "druh\xFD\r"),  // Windows-1250, lone CR
        QByteArray("\xFF\xFE\x0D\x01\x59\x01\x7E\x01\x6F\x01\x1B\x01\n\0d\0r\0u\0h\0\xFD\0\n\0",
                   26),
    };
    for (const QByteArray& bytes : files) {
        WriteFile(QStringLiteral("ZD.txt"), bytes);
        SetPanel(Before);
        Click("Edit4");
        EXPECT_EQ(PanelText(), QStringLiteral("čřžůě\ndruhý\n"));
        // Three blocks means the two lines plus the empty block after the final line end. A CRLF
        // read as two breaks would give five.
        EXPECT_EQ(form_->Memo1->blockCount(), 3);
    }
}

// None of these reaches the panel: each is refused with its message and the panel kept.
TEST_F(ExplanationPanelTest, RefusedFilesKeepThePanel) {
    // Three kinds of refusal are set up: a folder named SHM.txt, a RefusedFile at ZD.txt, and a
    // DBS.txt one byte over PanelFileCapacity.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("SHM.txt")));
    const RefusedFile refused(QStringLiteral("ZD.txt"));
    ASSERT_TRUE(refused.Made());
    WriteFile(QStringLiteral("DBS.txt"), "");
    ASSERT_TRUE(QFile::resize(QStringLiteral("DBS.txt"), panel_text::PanelFileCapacity + 1));
    SetPanel(Before);

    Click("Edit3");
    EXPECT_EQ(TakeOnlyError(), OpenFailure(QStringLiteral("SHM.txt"), FolderReason()));
    Click("Edit4");  // on Linux a FIFO without a writer: the click returns at once
    EXPECT_EQ(TakeOnlyError(), OpenFailure(QStringLiteral("ZD.txt"), refused.Reason()));
    Click("Edit5");
    EXPECT_EQ(TakeOnlyError(), QStringLiteral("Text exceeds memo capacity."));
    // After all three refusals the panel still holds the text the test put there.
    EXPECT_EQ(PanelText(), Before);
}

// Empty text, a mark alone and ill-formed UTF-8 empty the panel without a message.
TEST_F(ExplanationPanelTest, EmptyTextsEmptyThePanelSilently) {
    // The third input has valid text before an ill-formed sequence, yet the panel ends empty
    // rather than showing "ok".
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("\xEF\xBB\xBF"), QByteArray("\xEF\xBB\xBFok\xC3\x28")}) {
        WriteFile(QStringLiteral("OS.txt"), bytes);
        SetPanel(Before);
        Click("Edit13");
        EXPECT_EQ(PanelText(), QString());
    }
}

using StartUpTest = UiTest;

// The window's own start-up test covers what the rest of start-up leaves; here the reason.
TEST_F(StartUpTest, MissingIntroductionGivesTheSystemsReason) {
    // With no uvod.txt, creating the main form shows exactly one box, naming that file with the
    // system's reason.
    const std::unique_ptr<TForm1> form = app::CreateMainForm();
    const std::vector<ReportedError> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Text, OpenFailure(QStringLiteral("uvod.txt"), MissingFileReason()));
}

TEST_F(StartUpTest, ShowsTheIntroduction) {
    WriteFile(QStringLiteral("uvod.txt"), Marked(QStringLiteral("Zadání\npříkladu")));
    // With uvod.txt present, the new form's panel starts with its text.
    const std::unique_ptr<TForm1> form = app::CreateMainForm();
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Zadání\npříkladu"));
}

}  // namespace
