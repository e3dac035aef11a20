#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace ui {

// True when a clipboard, selection or drop offers at least one format. An X clipboard or primary
// selection that no program owns comes as mime data without any format, and Qt 6.4's text
// control reads the first format of such data without looking, which ends the program.
bool OffersAnyFormat(const QMimeData* source);

// The explanation panel's text control. Every paste into it (Ctrl+V, Shift+Insert, the context
// menu's "Vložit", a middle click, a drop) ends in insertFromMimeData; data without any format is
// refused there, everything else is taken as a plain text control takes it.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace ui
