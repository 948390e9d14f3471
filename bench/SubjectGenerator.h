#pragma once

#include <QString>

#include <cstdint>

// A deterministic benchmark subject of about `utf8Bytes` bytes of UTF-8: lines of English
// words, numbers and number pairs, e-mail-like tokens and runs of Chinese characters; about one
// line in forty mentions "timeout".
QString generateSubject(std::int64_t utf8Bytes, std::uint32_t seed = 20240611);
