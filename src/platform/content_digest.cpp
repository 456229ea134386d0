/*
 * Hashes bytes with SHA-256 and returns the digest as lower-case hex.
 */
#include "platform/content_digest.h"

#include <QCryptographicHash>

namespace vb {

QByteArray ContentDigest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

}  // namespace vb
