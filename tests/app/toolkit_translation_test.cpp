#include "app/toolkit_translation.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <memory>

namespace {

// The application's set-up has run in the test program's main, as in the program's own.

TEST(ToolkitTranslationTest, TheFieldsContextMenuSpeaksCzech) {
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList shown;
    for (const QAction* action : menu->actions()) {
        // Without the shortcut that follows a tab.
        if (!action->isSeparator()) shown << action->text().section(u'\t', 0, 0);
    }
    // Qt's Czech for "Undo" first, and none of the English texts left.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), QStringLiteral("&Zpět"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), shown.first());
    for (const char* english :
         {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
        EXPECT_FALSE(shown.contains(QString::fromLatin1(english))) << english;
    }
}

TEST(ToolkitTranslationTest, FindsQtsCzechTranslationInstalled) {
    // Installing it once more is harmless and tells whether the file is there.
    EXPECT_TRUE(app::LoadToolkitTranslation());
}

}  // namespace
