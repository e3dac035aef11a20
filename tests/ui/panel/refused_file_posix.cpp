#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "refused_file.h"
#include "view/panel_text/panel_text_file.h"

namespace {

QString Reason(int errorNumber) {
    return QString::fromStdString(panel_text::TrimSystemMessage(std::strerror(errorNumber)));
}

}  // namespace

QString MissingFileReason() { return Reason(ENOENT); }
QString FolderReason() { return Reason(EISDIR); }

RefusedFile::RefusedFile(const QString& name)
    : made_(::mkfifo(name.toLocal8Bit().constData(), 0600) == 0) {}

// Nothing to release here; the Windows counterpart closes the handle it holds the file open with.
RefusedFile::~RefusedFile() = default;

QString RefusedFile::Reason() const { return ::Reason(ENXIO); }
