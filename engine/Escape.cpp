/*
 * Copies the text in one pass over its bytes, replacing backslashes and control characters; bytes
 * that match no test are copied unchanged.
 */
#include "engine/Escape.h"

namespace quindo {

namespace {

void AppendHex(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

bool IsC0OrDelete(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The UTF-8 form of U+0080..U+009F is 0xC2 followed by 0x80..0x9F.
bool StartsC1Control(std::string_view text, std::size_t at) {
  // A 0xC2 that ends the text is no match, and the size test keeps the next byte from being read
  // there.
  return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\\') {
      out += "\\\\";
    } else if (IsC0OrDelete(byte)) {
      AppendHex(out, byte);
    } else if (StartsC1Control(text, at)) {
      AppendHex(out, byte);
      // The increment consumes the second byte too: U+0085 becomes \xc2\x85 and the loop resumes
      // after it.
      AppendHex(out, static_cast<unsigned char>(text[++at]));
    } else {
      out += text[at];
    }
  }
  return out;
}

}  // namespace quindo
