#pragma once

#include "common/CAoDanRok.h"
#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"
#include "payroll/base/CBoDanRokUdaje.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <QString>
#include <QtGlobal>
#include <array>

class CAoKontrolaPrvek;
class CAoProhlaseniPolozka;
class CBoMzdaS;
class CBoPracMes;

// The employee's request for the annual tax settlement of one year and everything the
// settlement rests on: the incomes by payer, the reliefs by month, the deductions and the
// whole computation. The clerk's inputs (residency, the request, pension or the waiver of the
// basic credit, gifts, union dues, exam fees, pension and life insurance) go into the
// employer's own yearly record of the year on every refresh, and the settlement is computed
// again from the engine. Relief corrections made for the settlement are held as entries of
// the settlement's own record (payer 120), so that removing one brings back the months that
// follow from the taxable incomes.
class CBoKZuctrokWiz : public CAoKontrolaData
{
public:
    // Relief entry kinds.
    static constexpr quint16 kKodDite = 2;
    static constexpr quint16 kKodInvalidita12 = 3;
    static constexpr quint16 kKodInvalidita3 = 4;
    static constexpr quint16 kKodZtpp = 5;
    static constexpr quint16 kKodStudium = 6;
    static constexpr quint16 kKodHypoteka = 7;
    static constexpr quint16 kKodManzel = 50;

    // Slots of the shown relief rows.
    static constexpr int kSlotDeti = 0;   // 0 to 2
    static constexpr int kSlotManzel = 3; // 3 and 4
    static constexpr int kSlotInvalidita12 = 5;
    static constexpr int kSlotInvalidita3 = 6;
    static constexpr int kSlotZtpp = 7;
    static constexpr int kSlotStudium = 8; // 8 and 9
    static constexpr int kSlotHypoteka = 10;
    static constexpr int kSlotu = 11;
    // Names of the children, spouse, studies and mortgage rows.
    static constexpr int kJmen = 8;

    // The four scrolled lists and their page sizes.
    enum Seznam
    {
        kSeznamPlatci,
        kSeznamDeti,
        kSeznamManzele,
        kSeznamStudia,
        kSeznamu
    };

    // The pictures (resource ids): a document crossed out, a new document, an open folder, an
    // empty box, a check mark, several check marks, minus, plus, a document with a pencil.
    static constexpr int kBmpZrusit = 315;
    static constexpr int kBmpNovy = 313;
    static constexpr int kBmpOtevrit = 314;
    static constexpr int kBmpPrazdny = 307;
    static constexpr int kBmpZaskrtnuto = 308;
    static constexpr int kBmpVice = 312;
    static constexpr int kBmpMinus = 104;
    static constexpr int kBmpPlus = 105;
    static constexpr int kBmpOprava = 346;

    // The computed amounts, in the order of the engine's annual settlement.
    enum Vypocet
    {
        kNezdanPoplatnik,
        kNezdanDeti,
        kNezdanManzel,
        kNezdanInvalidita,
        kNezdanPlnaInvalidita,
        kNezdanZtpp,
        kNezdanStudent,
        kOdpocetDary,
        kOdpocetDaryPovodne,
        kOdpocetOdbory,
        kOdpocetZkousky,
        kOdpocetPenzijni,
        kOdpocetZivotni,
        kOdpocetUroky,
        kNezdanCelkem,
        kZakladDane,
        kSlevaPoplatnik,
        kZvyhodneniDeti,
        kSlevaManzel,
        kSlevaInvalidita,
        kSlevaPlnaInvalidita,
        kSlevaZtpp,
        kSlevaStudent,
        kSlevyCelkem,
        kDan,
        kSlevaUplatnena,
        kSlevaDetiUplatnena,
        kDanPoSleve,
        kDanPoSleveDeti,
        kBonus,
        kZalohy,
        kMesicniSlevy,
        kMesicniSlevyDeti,
        kZalohyPoSleve,
        kZalohyPoSleveDeti,
        kVyplaceneBonusy,
        kVypoctu
    };

    static constexpr qint16 kStatNezadan = CAoDanRok::kStatNezadan;
    static constexpr int kIdRezident = 3032;
    static constexpr int kIdOsobaOzp = 3239;
    static constexpr int kChybaNelzeOpravit = 15080;
    static constexpr int kChybaObdobiZuctovani = 15082;

    CBoKZuctrokWiz(void*, qint32 id, const CAoParamDDX& param);

    // The open employee's own yearly record of the settlement year at `pos` (the end position
    // when the employee has none: the form then only shows).
    void Load(CBoMzdyStroj& stroj, CBoMzdyStroj::DanRokPos pos);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    // Writes the inputs into the engine, then recomputes the settlement and the rows.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The pension check box: ticked, it proposes a pension that takes away the basic
    // allowance or credit until the real one is entered.
    int OnDuchod(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnBezSlevy(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // ---- relief rows ----
    // The first entry of the entry's kind and family member in the engine's yearly records of
    // the settlement year: with `zuctovani` only in the settlement's own record, else in every
    // other record.
    CAoProhlaseniPolozka* FindUlevaPlatce(const CAoProhlaseniPolozka& polozka, bool zuctovani);
    // Whether the settlement's own record holds an entry of the entry's kind and member.
    bool IsUlevaZuctovani(const CAoProhlaseniPolozka* polozka);
    // The months that follow from the incomes (the payers' records); 0 without an entry.
    qint32 GetMaskaPlatce(const CAoProhlaseniPolozka* polozka);
    int StoreUleva(const CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo, qint32 maska);
    int DeleteUleva(const CAoProhlaseniPolozka* polozka, quint16 kod);
    void AdjustScroll(quint16 kod, bool pridano);
    // What a confirmed relief dialog leaves: the months `maska` and the choice `volba` (0 the
    // months from the taxable incomes, 1 a correction) for the shown entry; without an entry
    // a relief with months is added. The result of the last write.
    int UlozitUlevu(const CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo, qint32 maska,
                    int volba);
    // The relief subject removed in its dialog: the shown entry, then the family record.
    int OdstranitClena(const CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo);
    // The mortgage of the settlement year as its dialog confirmed it.
    int UlozitHypoteku(qint16 cislo, qint32 castka, quint8 mesice, quint8 ucastnici);
    // The residence address chosen in the address dialog, or none.
    void SetAdresa(CBoMzdyStroj& stroj, qint32 adresaId);
    void ClearAdresa();

    // ---- the settlement item ----
    // The settlement item (origin 0, code 3013, number 0) of the month in use, or of the
    // comparison month (the engine's first history flag).
    CBoMzdaS* GetZuctovani(bool porovnani = false) const;
    // The year of the period in use is the year after the settlement year (and, in a past
    // period, the settlement concerns that month).
    bool IsZuctovaniMozne() const;
    // The delete button's rule: the settlement item can be removed here.
    bool IsSmazaniMozne() const;

    CBoMzdyStroj* GetStroj() const { return m_pStroj; }
    CAoDanRok* GetVlastni() const { return m_bVlastni ? &*m_itVlastni : nullptr; }
    bool HasVlastni() const { return m_bVlastni; }
    // The difference: positive an underpayment, negative an overpayment.
    qint32 GetRozdil() const { return m_nRozdilZnamenko; }

    CAoDanRok m_rok;
    qint16 m_nRezident = kStatNezadan;
    QString m_strDic;
    qint32 m_nAdresaId = 0;
    QString m_strAdresa;
    quint16 m_nRok = 0;
    qint32 m_bZuctovat = 1;
    qint32 m_bDuchod = 0;
    qint32 m_bBezSlevy = 0;
    int m_hZnamenko = 0;
    std::array<CAoDanRok*, 4> m_apPlatce{};
    std::array<double, 4> m_adZaklad{};
    std::array<qint32, 4> m_anMesicePlatce{};
    std::array<QString, 4> m_astrPlatce;
    std::array<int, 4> m_ahPlatce{};
    std::array<CAoProhlaseniPolozka*, kSlotu> m_apUleva{};
    std::array<qint32, kSlotu> m_anMesiceUlevy{};
    std::array<int, kSlotu> m_ahUleva{};
    std::array<QString, kJmen> m_astrJmeno;
    std::array<qint32, kVypoctu> m_anVypocet{};
    qint32 m_nZobrPoplatnik = 0;
    qint32 m_nZobrDeti = 0;
    // Spouse, partial disability, full disability, ZTP/P card, studies.
    std::array<qint32, 5> m_anZobrUlevy{};
    qint32 m_nPoDuchodu = 0;
    qint32 m_nDuchod = 0;
    qint32 m_nDar = 0;
    qint32 m_nDarPovod = 0;
    qint32 m_nOdbory = 0;
    qint32 m_nZkousky = 0;
    quint8 m_nOsobaOzp = 0;
    qint32 m_nHypoteka = 0;
    qint32 m_nPenzpoj = 0;
    qint32 m_nKzivpoj = 0;
    // The two boxes beside the pension and life insurance: nothing fills them.
    qint32 m_nNula = 0;
    QString m_strMesicZuctovani;
    qint32 m_nRozdil = 0;
    std::array<qint32, kSeznamu> m_anPocet{};
    std::array<qint32, kSeznamu> m_anPosun{};
    std::array<qint32, kSeznamu> m_anRozsah{};

private:
    void NactiRadky();
    QString JmenoClena(qint16 cislo) const;
    // A write through its check: a code the user accepts repeats it without the check.
    template <typename Zapis> int ZapisSKontrolou(Zapis zapis);
    CBoMzdyStroj::DanRokPos ZuctovaniPos() const;
    // The form's settlement data as the engine checks and stores them.
    CBoZuctovaniUdaje Udaje() const;

    CBoMzdyStroj* m_pStroj = nullptr;
    CBoMzdyStroj::DanRokPos m_itVlastni{};
    bool m_bVlastni = false;
    qint32 m_nZakladniNezdan = 0;
    qint32 m_nZakladniSleva = 0;
    qint32 m_nRozdilZnamenko = 0;
};
