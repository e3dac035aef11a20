#pragma once

namespace app {

// Installs Qt's own Czech translation (qtbase_cs from Qt's translations folder), so that the
// toolkit's texts, such as the fields' context menus and its dialogs' buttons, speak Czech like
// the rest of the window, whatever the user's locale. The program's own texts are not
// translated. Quiet when the translation is not installed: the toolkit then stays in English.
// Returns whether the translation was installed.
bool LoadToolkitTranslation();

}  // namespace app
