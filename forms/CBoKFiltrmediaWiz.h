#pragma once

#include "common/CAoFiltrMedia.h"
#include "common/CBoFiltrSez.h"
#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The controller of one filter of a collecting medium: the way of payment, the payment groups
// the filter takes (a checked box is a clear exclusion bit), the account pattern of 16
// positions, the symbols or, for cash and postal payments, the accounting and component
// codes, and the unit and cost objects. It edits the list of filters held by the medium's
// filter list in memory; the list writes the filters when it is left.
class CBoKFiltrmediaWiz : public CAoKontrolaData
{
public:
    using Seznam = CBoFiltrSez<CAoFiltrMedia>;

    static constexpr int kIdZpusob = 2101;
    static constexpr int kIdUtvar = 2116;
    static constexpr int kIdDivize = 2117;
    static constexpr int kIdZdroj = 2118;
    static constexpr int kIdStred = 2119;
    static constexpr int kIdCinnost = 2120;
    static constexpr int kIdZakazka = 2121;
    static constexpr int kPocetZnaku = 16;
    static constexpr int kPocetSkupin = 12;

    static constexpr int kChybaPopis = 15401;
    static constexpr int kChybaPobocka = 15402;

    // The exclusion bit of each box, in the order of the boxes' ids.
    static constexpr std::array<int, kPocetSkupin> kIdSkupin = {2104, 2105, 2106, 2114, 2107, 2115,
                                                                2111, 2109, 2110, 2113, 2112, 2108};
    static constexpr std::array<qint32, kPocetSkupin> kBitySkupin = {
        CAoFiltrMedia::kBezOdvodu,
        CAoFiltrMedia::kBezZaloh,
        CAoFiltrMedia::kBezPenzFondu,
        CAoFiltrMedia::kBezZivPojisteni,
        CAoFiltrMedia::kBezOstatnichSrazek,
        CAoFiltrMedia::kBezSporeni,
        CAoFiltrMedia::kBezPujcek,
        CAoFiltrMedia::kBezExekuci,
        CAoFiltrMedia::kBezVyzivneho,
        CAoFiltrMedia::kBezVyplat,
        CAoFiltrMedia::kNejenBankaSbernehoUctu,
        CAoFiltrMedia::kBezShodyDebetu};

    CBoKFiltrmediaWiz(void*, qint32 id, const CAoParamDDX& param);

    // A new filter of the medium, inserted into the list on Save.
    void InitNew(Seznam* seznam, qint32 medium);
    // The filter of the list that Save changes.
    void LoadFiltr(Seznam::iterator pozice);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // A way that becomes "to an account" empties the symbols and the pattern; a way that
    // leaves it empties the two codes, which take the symbols' columns.
    int OnZpusobChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    bool IsNovy() const { return m_seznam != nullptr; }

    qint32 m_filtrId = 0;
    qint32 m_mediumId = 0;
    quint8 m_zpusob = CAoFiltrMedia::kNaUcet;
    std::array<qint32, kPocetSkupin> m_skupiny{};
    QString m_ucetniKod;
    QString m_slozkaKod;
    quint16 m_cislo = 0;
    QString m_popis;
    QString m_cisloPobocky;
    std::array<QString, kPocetZnaku> m_znaky;
    QString m_varsymb;
    QString m_konsymb;
    QString m_specsymb;
    qint32 m_utvar = 0;
    qint32 m_divize = 0;
    qint32 m_zdroj = 0;
    qint32 m_stred = 0;
    qint32 m_cinnost = 0;
    qint32 m_zakazka = 0;
    QString m_vzor;

private:
    Seznam* m_seznam = nullptr;
    CAoFiltrMedia* m_prvek = nullptr;
};
