#pragma once

// The store of the quarterly P1-04 statistics (ZSEST_P104 and ZSEST_P104_TAR), one set of
// rows per firm and report user.

#include "common/TruncateText.h"
#include "reports/stores/CAoP104Radek.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

class CDaoSestP104;
class CDaoSestP104Tar;

struct VazbaP104
{
    static constexpr const char* kTabulka = "ZSEST_P104";
    using Zapis = CAoP104Radek;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("druh_zar", z.druh_zar);
        SestavyVazba::Upraveny(p, "nazev_zar", z.nazev_zar,
                               [](const QString& t) { return TruncateText(t, 255); });
        for (std::size_t i = 0; i < CAoP104Radek::kPocetHodnot; ++i)
            p(Sloupce()[i].c_str(), z.hodnoty[i]);
    }
    // "r0201" and the like, in the order of the values.
    static const std::array<std::string, CAoP104Radek::kPocetHodnot>& Sloupce();
};

struct VazbaP104Tar
{
    static constexpr const char* kTabulka = "ZSEST_P104_TAR";
    using Zapis = CAoP104TarRadek;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("radek", z.radek);
        for (std::size_t i = 0; i < z.stupne.size(); ++i)
            p(kStupne[i], z.stupne[i]);
    }
    static constexpr const char* kStupne[16] = {
        "tt_stupen01", "tt_stupen02", "tt_stupen03", "tt_stupen04", "tt_stupen05", "tt_stupen06",
        "tt_stupen07", "tt_stupen08", "tt_stupen09", "tt_stupen10", "tt_stupen11", "tt_stupen12",
        "tt_stupen13", "tt_stupen14", "tt_stupen15", "tt_stupen16"};
};

class CDBSestavyP104
{
public:
    explicit CDBSestavyP104(CDBSestavy& rozsah);
    ~CDBSestavyP104();

    // Replaces the firm's and user's rows of both tables with the run's, all or none: every
    // tariff row, and a facility kind's row unless all its values are 0.
    void WriteP104(const std::vector<CAoP104Radek>& radky,
                   const std::vector<CAoP104TarRadek>& tarify);
    void ReadP104(std::vector<CAoP104Radek>& radky, std::vector<CAoP104TarRadek>& tarify) const;

private:
    SestavyUloziste<VazbaP104, CDaoSestP104> m_zarizeni;
    SestavyUloziste<VazbaP104Tar, CDaoSestP104Tar> m_tarify;
};
