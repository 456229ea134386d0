// A short fingerprint of some bytes, to tell later whether a file holds
// exactly them without keeping a copy.
#pragma once

#include <QByteArray>

namespace vb {

// The SHA-256 of `bytes`, in lower-case hexadecimal (64 characters).
QByteArray ContentDigest(const QByteArray& bytes);

}  // namespace vb
