// A real full disk under a folder of a test: a small tmpfs is mounted over
// the folder, what the folder held is copied onto it, and every block left is
// filled, so the program's next write there meets ENOSPC as on a full disk.
// Mounting needs root; Problem() says why not when it cannot be done.
#pragma once

#include <QString>

namespace testing_support {

class FullDisk {
public:
    // Fills a small disk mounted over `folder` (an existing folder).
    explicit FullDisk(const QString& folder);
    // Unmounts: the folder holds again what it held before.
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Empty when the folder is on a full disk now, else why not.
    QString Problem() const { return problem_; }
    // Unmounts now, as if the disk had room again (the folder's files are
    // then those from before the mount).
    void Release();

private:
    QString folder_;
    QString problem_;
    bool mounted_ = false;
};

}  // namespace testing_support
