// Counts of the sync calls (fsync, fdatasync) and folder listings (opendir,
// fdopendir) this process has made so far.
#pragma once

long SyncCalls();
long FolderListings();
