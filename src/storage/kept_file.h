// The file at a path as it was before a write, kept so that it can be put
// back when a later step of the same save fails: two files saved as one pair
// are then both old or both new.
#pragma once

#include <QString>

class KeptFile {
public:
    // Keeps the file at `path` (or that there is none) under a second,
    // hidden name beside it: a hard link, or a copy where the folder has no
    // links (a link is kept as a file holding what it shows). The name is a
    // temporary file's, so one left by a program that was killed meanwhile
    // is cleaned up like those.
    explicit KeptFile(const QString& path);
    // Forgets the kept file (the new one stays), unless it could not be put
    // back: then it stays where KeptPath says.
    ~KeptFile();
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    // Puts the kept file back in one step (or removes the file written
    // since, when there was none). Raises nothing: it runs while the error
    // that made it necessary is being reported. False when the kept file
    // could not take its place again: it is then kept, not removed.
    bool PutBack() noexcept;

    // The kept file's path; empty when there was no file to keep.
    const QString& KeptPath() const { return kept_; }

private:
    QString path_;
    QString kept_;  // empty when there was no file
    bool stays_ = false;
    bool linkShowingNone_ = false;  // a link to no plain file, kept as none
};
