/*
 * Formats a double the way the runtime prints a Number.
 */
#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Both +0 and -0 print "0".
    if (value == 0) return "0";
    // Shortest round-trip digits, then laid out by the ECMAScript Number-to-String rules.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::abs(value), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto ePos = sci.find('e');
    std::string mant = sci.substr(0, ePos);
    int exp = std::atoi(sci.c_str() + ePos + 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    // Trailing zeros are dropped, leaving at least one digit.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int k = static_cast<int>(digits.size());
    // n is where the decimal point falls relative to the significant digits: 1.065625 gives digits
    // "1065625", k=7, n=1, and so "1.065625".
    const int n = exp + 1;
    std::string out = value < 0 ? "-" : "";
    // Integers up to 21 digits are padded with zeros: 5 gives k=1, n=1, "5".
    if (k <= n && n <= 21) {
        out += digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, n) + "." + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string(-n, '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += "e";
        out += (n - 1 >= 0) ? "+" : "-";
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

}  // namespace platform
