#pragma once

#include "common/CAoFiltrPMedia.h"
#include "common/CBoFiltrSez.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The controller of one filter of a payment medium: the payment groups it takes (a checked
// box is a clear exclusion bit), the account pattern of 16 positions with the bank code, the
// symbols and the priority. It edits the list of filters held by the medium's filter list in
// memory; the list writes the filters when it is left.
class CBoKFiltrPmediaWiz : public CAoKontrolaData
{
public:
    using Seznam = CBoFiltrSez<CAoFiltrPMedia>;

    static constexpr int kIdUstav = 2125;
    static constexpr int kIdBanka = 2126;
    static constexpr int kIdBankaInfo = 2127;
    static constexpr int kIdPriorita = 2128;
    static constexpr int kPocetZnaku = 16;
    static constexpr int kPocetSkupin = 10;

    static constexpr int kChybaPopis = 15401;
    static constexpr int kDotazBezFiltru = 10207;

    static constexpr std::array<int, kPocetSkupin> kIdSkupin = {2104, 2105, 2106, 2114, 2107,
                                                                2115, 2111, 2109, 2110, 2113};
    static constexpr std::array<qint32, kPocetSkupin> kBitySkupin = {
        CAoFiltrPMedia::kBezOdvodu,          CAoFiltrPMedia::kBezZaloh,
        CAoFiltrPMedia::kBezPenzFondu,       CAoFiltrPMedia::kBezZivPojisteni,
        CAoFiltrPMedia::kBezOstatnichSrazek, CAoFiltrPMedia::kBezSporeni,
        CAoFiltrPMedia::kBezPujcek,          CAoFiltrPMedia::kBezExekuci,
        CAoFiltrPMedia::kBezVyzivneho,       CAoFiltrPMedia::kBezVyplat};

    CBoKFiltrPmediaWiz(void*, qint32 id, const CAoParamDDX& param);

    void InitNew(Seznam* seznam, qint32 medium);
    void LoadFiltr(Seznam::iterator pozice);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    int OnUstavChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnBankaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    CAoKSrazkaAData& GetBanka() { return m_banka; }
    bool IsNovy() const { return m_seznam != nullptr; }

    qint32 m_filtrId = 0;
    qint32 m_mediumId = 0;
    std::array<qint32, kPocetSkupin> m_skupiny{};
    quint16 m_cislo = 0;
    QString m_popis;
    std::array<QString, kPocetZnaku> m_znaky;
    QString m_varsymb;
    QString m_konsymb;
    QString m_specsymb;
    // 16-bit: the priority combo carries 16-bit item data. The default 0 is "Priorita [15]".
    quint16 m_priorita = 0;
    QString m_vzor;

private:
    CAoKSrazkaAData m_banka;
    CBoKAdrBankSWiz m_bankaWiz;
    Seznam* m_seznam = nullptr;
    CAoFiltrPMedia* m_prvek = nullptr;
};
