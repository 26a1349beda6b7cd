#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>

// The rows of the quarterly P1-04 statistics: one per facility kind with a value per form row
// (ZSEST_P104) and one per tariff row with the sixteen grades (ZSEST_P104_TAR).
struct CAoP104Radek
{
    static constexpr std::size_t kPocetHodnot = 105;
    // The form rows in the table's column order ("r" and the code in four digits).
    static const std::array<quint16, kPocetHodnot>& Kody();

    qint16 druh_zar = 0;
    QString nazev_zar;
    std::array<qint32, kPocetHodnot> hodnoty{};
};

struct CAoP104TarRadek
{
    qint16 radek = 0;
    std::array<qint32, 16> stupne{};
};
