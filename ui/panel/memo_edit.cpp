/*
 * Guards every paste into the panel: both the check and the insert refuse null or formatless mime
 * data before QPlainTextEdit sees it.
 */
#include "ui/panel/memo_edit.h"

#include <QMimeData>

namespace ui {

bool OffersAnyFormat(const QMimeData* source) {
    return source != nullptr && !source->formats().isEmpty();
}

bool MemoEdit::canInsertFromMimeData(const QMimeData* source) const {
    return OffersAnyFormat(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void MemoEdit::insertFromMimeData(const QMimeData* source) {
    if (OffersAnyFormat(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace ui
