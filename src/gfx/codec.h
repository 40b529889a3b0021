// What the asset archive needs of the codec libraries: zlib streams (RFC 1950) and MD5
// digests (RFC 1321). Declared here, beside their user; src/platform/codec implements them
// over zlib and OpenSSL, which only it includes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vellara {

using Md5Digest = std::array<std::uint8_t, 16>;

// Looks at the bytes inflated so far (of `expectedSize` in all) before the output buffer
// grows; false stops the inflating, which then fails.
using InflateWatch =
    std::function<bool(std::span<const std::uint8_t> soFar, std::size_t expectedSize)>;

// Inflates one complete zlib stream. Succeeds only when the stream ends without error and
// yields exactly `expectedSize` bytes (at least one); bytes after the end of the stream are
// ignored. The output buffer starts at the input size rounded up to 256 bytes and doubles
// (by 256 bytes at least) as it fills, but never beyond `expectedSize`, so a stream that
// would yield more fails without growing; `watch`, when given, is asked before every
// growth, so it sees a record's first bytes before more than twice their size is set aside.
bool InflateZlib(std::span<const std::uint8_t> in, std::size_t expectedSize,
                 std::vector<std::uint8_t>& out, const InflateWatch& watch = {});

// Compresses `in` as one zlib stream at the best compression level; false (and `out`
// empty) when zlib fails.
bool DeflateZlib(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out);

// MD5 through OpenSSL's EVP interface.
Md5Digest Md5(std::span<const std::uint8_t> in);

}  // namespace vellara
