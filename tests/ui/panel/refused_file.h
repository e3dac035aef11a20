#pragma once

#include <QString>

// The system's wording for why the panel's reader refuses a file, as the message shows it.
QString MissingFileReason();
QString FolderReason();

// A file the reader must refuse although it exists and is no folder, for as long as this object
// lives: on Linux a FIFO without a writer (which a plain open would wait on for ever), on Windows a
// file another program holds open for writing.
class RefusedFile {
public:
    explicit RefusedFile(const QString& name);
    // Not trivial everywhere: on Windows it closes the handle that holds the file open.
    ~RefusedFile();  // NOLINT(performance-trivially-destructible)
    RefusedFile(const RefusedFile&) = delete;
    RefusedFile& operator=(const RefusedFile&) = delete;

    bool Made() const { return made_; }
    // Why the reader refuses it.
    QString Reason() const;

private:
    bool made_ = false;
    void* handle_ = nullptr;
};
