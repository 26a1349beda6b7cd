/*
 * Builds the quarterly P1-04 table's form-row codes and column names as two parallel arrays, each
 * created on first use and then shared. Position i in both belongs to hodnoty[i].
 */
#include "db/recordsets/ZsestP104.h"

const std::array<quint16, CAoP104Radek::kPocetHodnot>& CAoP104Radek::Kody()
{
    // The order is the table's, not ascending: 511 is followed by 520. A list shorter than
    // kPocetHodnot still compiles and ends in zeros.
    static const std::array<quint16, kPocetHodnot> kody = {
        201, 202, 203, 204, 205, 206, //
        501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 520, 521, 512, 513, 514, 515, 516,
        517, //
        101, 102, 103, 104, 105, 130, 106, 107, 108, 109, 110, 111, 112, 113, 114, 131, 116, 117,
        118, 119, 120, 132, 121, 122, 123, 124, 126, 127, 128, 133, //
        601, 602, 603, 604,                                         //
        301, 302, 350, 303, 304, 305, 306, 307, 308, 309, 351, 311, 312, 352, 340, 341, 313, 314,
        315, 316, 317, 318, 353, 354, 319, 355, 320, 321, 322, 323, 324, 325, 326, 328, 329, 356,
        342, 343, 330, 331, 332, 333, 334, 335, 338, 339};
    return kody;
}

const std::array<std::string, CAoP104Radek::kPocetHodnot>& VazbaP104::Sloupce()
{
    // Static because VazbaP104 hands out c_str() pointers into these strings.
    static const std::array<std::string, CAoP104Radek::kPocetHodnot> sloupce = [] {
        std::array<std::string, CAoP104Radek::kPocetHodnot> s;
        // Four digits, zero-filled: code 201 gives "r0201".
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = QStringLiteral("r%1")
                       .arg(CAoP104Radek::Kody()[i], 4, 10, QLatin1Char('0'))
                       .toStdString();
        return s;
    }();
    return sloupce;
}
