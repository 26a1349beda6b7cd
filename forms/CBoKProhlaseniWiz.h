#pragma once

#include "common/CAoObdobi.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/KontrolaTypy.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <QString>
#include <QtGlobal>
#include <array>

class CAoKontrolaPrvek;
class CAoProhlaseniPolozka;
class CUiCalendarList;

// The taxpayer's declaration of one year for the open employee: whether the declaration is
// signed (and, if not, whether tax is withheld or taken as an advance), the monthly reliefs on
// the taxpayer, on invalidity and on the ZTP/P card, and the rows of children, studies and
// the mortgage, each a month mask in the employee's yearly tax record. A change of a month
// goes into the payroll engine at once, through the engine's check and with the employee's
// month recomputed; confirming writes only the record's header (tax number and residency).
class CBoKProhlaseniWiz : public CAoKontrolaData
{
public:
    static constexpr int kRadku = 17;
    static constexpr int kPrvniDite = 7;
    static constexpr int kOknoDeti = 4;
    static constexpr int kPrvniStudium = 11;
    static constexpr int kOknoStudii = 3;
    static constexpr int kRadekHypoteky = 14;
    static constexpr int kRadkuTextu = 10;

    // Entry kinds of the declaration.
    static constexpr quint16 kKodProhlaseni = 1;
    static constexpr quint16 kKodDite = 2;
    static constexpr quint16 kKodInvalidita12 = 3;
    static constexpr quint16 kKodInvalidita3 = 4;
    static constexpr quint16 kKodZtpp = 5;
    static constexpr quint16 kKodStudium = 6;
    static constexpr quint16 kKodHypoteka = 7;

    // Pictures of the rows' check boxes and buttons (bitmap ids); 0 none.
    static constexpr int kBmpNezaskrtnuto = 307;
    static constexpr int kBmpZaskrtnuto = 308;
    static constexpr int kBmpNova = 313;
    static constexpr int kBmpOprava = 314;

    static constexpr qint16 kStatNezadan = 512;
    // The residency state's list, filled from the user code list of the states.
    static constexpr int kIdRezident = 3032;
    // The month's item of mortgage interest.
    static constexpr quint16 kKodUrokyHypoteky = 3039;
    // The residency address's house-number kind and country.
    static constexpr int kIdAdresaEvidencni = 3023;
    static constexpr int kIdAdresaStat = 3031;

    CBoKProhlaseniWiz(void*, qint32 id, const CAoParamDDX& param);

    // An existing yearly record of the open employee; it gets its declaration entry (every
    // month not signed, withheld) when it has none.
    // `rok` names the year shown when it has no record (its texts, nothing to change).
    void LoadRok(CBoMzdyStroj& stroj, CBoMzdyStroj::DanRokPos pos, quint16 rok = 0);
    // A new employee in the guided sequence: the current year's own record with a declaration
    // signed with the relief on the taxpayer from the month in use to December.
    void LoadNovy(CBoMzdyStroj& stroj);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Check boxes of rows 0 to 6; each acts only when the user changed it.
    // The street: an emptied street clears the orientation number.
    int OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // Clears the residency address.
    void ZrusAdresu();
    int OnPodepsal(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSrazkova(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZalohova(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPoplatnik(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnInvalidita12(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnInvalidita3(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZtpp(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // Writes the value of ticked (on) or unticked (off) into the months from..to of the entry
    // (to 0: to December; with `doplnit` the months after `to` get off when ticked), through
    // the engine's check. An entry other than the declaration left without a month is
    // removed; without an entry one is made only with `vytvorit` and a month set. The code
    // that stands after the questions, 0 when none.
    int SetMesiceRozsah(CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo, bool zaskrtnuto,
                        int od, int doMesice, int on, int off, bool vytvorit, bool doplnit);
    // The same for one month (a past period).
    int SetMesic(CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo, bool zaskrtnuto,
                 int mesic, int on, int off, bool vytvorit);
    // The confirmed loan of the mortgage row in the current period: the months from `mesic`
    // to `doMesice` (0: December) get on when ticked, else off, the months after it off; the
    // year's interest, months and participants are stored with the loan's entry, or both
    // removed when no month is left.
    int SetHypoteka(CAoProhlaseniPolozka* polozka, qint16 cislo, int mesic, qint32 uroky,
                    quint8 mesice, quint8 ucastnici, bool zaskrtnuto, int doMesice, int on,
                    int off);
    // The same in a past month: the month's value of the declaration and the month's interest
    // item (added, changed, or removed when the relief is not applied).
    int SetHypotekaMesic(CAoProhlaseniPolozka* polozka, qint16 cislo, int mesic, qint32 uroky,
                         quint8 mesice, quint8 ucastnici, bool zaskrtnuto, int on, int off);
    // The loan removed in its dialog: its months from `mesic` are cleared and its record
    // removed from the employee's relief subjects, each through the engine's check.
    int OdstranHypoteku(CAoProhlaseniPolozka* polozka, qint16 cislo, bool zaskrtnuto, int mesic,
                        int doMesice);
    // The same for a child or a school (entry kind `druh`) removed in its dialog.
    int OdstranClena(CAoProhlaseniPolozka* polozka, quint16 druh, qint16 cislo, bool zaskrtnuto,
                     int mesic, int doMesice);
    // Moves the children's or the studies' window after an entry was added or removed.
    void UpravPosun(quint16 kod, bool pridano);

    // The first month of a month row: 12 (none in force) without the flag, else the month
    // before the employee's start in the year in use, else 0.
    static int GetPrvniMesic(bool priznak, const CAoObdobi& nastup, const CAoObdobi& vUziti);
    // A child entry whose family member was born by the end of the period's month.
    bool JeDiteNarozene(const CAoProhlaseniPolozka* polozka, const CAoObdobi& obdobi) const;
    // Fills the month row of a row (0 to 14) from its entry's mask.
    void FillMesice(int radek, CUiCalendarList& list) const;

    bool IsMinule() const;
    CAoDanRok* GetDanRok() const;
    CBoMzdyStroj::DanRokPos GetDanRokPos() const { return m_itRok; }

    // The residency address; an address that is the employee's permanent one is shown only.
    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adrWiz;
    // An address is entered; the record referred to an existing address when it was loaded.
    qint32 m_bAdresa = 0;
    qint32 m_bAdresaNalezena = 0;
    qint32 m_bAdresaPrac = 0;
    quint16 m_nRok = 0;
    CAoObdobi m_pObdobi;
    CAoObdobi m_pObdobiAkt;
    qint16 m_nRezident = kStatNezadan;
    QString m_strDic;
    qint32 m_nAdresaId = 0;
    QString m_strObdobi;
    quint32 m_nPocetDeti = 0;
    quint32 m_nPocetStudii = 0;
    qint32 m_nPosunDeti = 0;
    qint32 m_nPosunStudii = 0;
    std::array<CAoProhlaseniPolozka*, kRadku> m_apPolozka{};
    std::array<qint32, kRadku> m_anMaska{};
    std::array<qint32, kRadku> m_anHodnota{};
    std::array<int, kRadku> m_ahBitmapa{};
    std::array<QString, kRadkuTextu> m_astrRadek;
    QString m_strSrazkova;
    QString m_strZalohova;
    QString m_strInvalidita12;
    QString m_strInvalidita3;

private:
    void LoadPopisky();
    void LoadHlavicka();
    void ZajistitProhlaseni();
    void NactiRadky();
    void NactiHypoteku(const CAoProhlaseniPolozka& polozka);
    void NactiHypotekuMesic(const CAoProhlaseniPolozka& polozka);
    static QString FormatCastky(qint64 rocne, bool sMesicni, qint64 mesicne);
    const CAoRodinaS* FindRodina(qint16 cislo) const;
    // Stores the entry's new mask (or a new entry) through the engine's check; a code that
    // the user accepts repeats the store without it.
    int UlozMasku(CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo, qint32 maska,
                  bool vytvorit);
    // The check-box action of a row 0 to 6 once its value changed.
    int ZmenaRadku(int radek);

    CBoMzdyStroj* m_pStroj = nullptr;
    CBoMzdyStroj::DanRokPos m_itRok{};
    bool m_bRok = false;
};
