#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The controller of the department form: one department of the open firm (table UTVAR) with
// the users who look after it, its default cost objects, its country and the settlement group
// of its employees. The clerk enters and changes it in the form; the firm import fills it from
// exchange record 101 without a window.
class CBoKUtvarWiz : public CAoKontrolaData
{
public:
    // The user code list of facility kinds; its item 0 stands for "not entered".
    static constexpr quint8 kCiselnikDruhZar = 21;
    static constexpr quint16 kDruhZarNezadano = kCiselnikDruhZar * 256;
    // The firm switch that limits each user to the departments he looks after.
    static constexpr qint32 kKonfigOmezeniUtvaru = 0x08;

    // The controls whose lists the controller fills.
    static constexpr int kIdDruhZar = 2599;
    static constexpr int kIdUzivatel = 2415;
    static constexpr int kIdPersonal = 2416;
    static constexpr int kIdProhlizet = 2418;
    static constexpr int kIdOmezProh = 2420;
    static constexpr int kIdReferZp = 2425;
    static constexpr int kIdVyuctGr = 2419;
    static constexpr int kIdZeme = 2417;
    static constexpr int kIdZdroj = 2239;
    static constexpr int kIdStred = 2235;
    static constexpr int kIdCinnost = 2236;
    static constexpr int kIdZakazka = 2237;

    // Result codes; each is also the string-table id of its message.
    static constexpr int kVarovaniBezUzivatele = 10026;
    static constexpr int kChybaDatumy = 15241;
    static constexpr int kChybaNazev = 15316;
    static constexpr int kChybaUzivatel = 15442;
    static constexpr int kChybaZeme = 15480;

    CBoKUtvarWiz(void*, qint32 id, const CAoParamDDX& param);

    // The stored department; a missing row leaves the defaults.
    void LoadUtvar(qint32 id);
    // One exchange record "@101": name, account code, note, country, payroll user's name,
    // valid from, valid to from field 2 on. An existing department of the same name is
    // updated.
    void LoadFromVeta(const CAoVeta& veta);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Field callbacks: the LAU1 code follows the NUTS code, the currency the country; the
    // validity dates are checked against each other.
    int OnNuts(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZeme(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPlatnost(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The code and name of the chosen country's currency, "code (name)".
    void NastavitValutu();
    // The settlement group may change only while the month's first settlement has not run,
    // no employee moves into or out of the department this month and the firm has a
    // preliminary pay-out day.
    bool IsVyuctGrZmenitelna() const;
    bool IsNovy() const { return m_id == 0; }

    QString m_nazev;
    QString m_poznamka;
    QString m_ucetniKod;
    QString m_nuts;
    QString m_lau1;
    qint32 m_uzivatel = 0;
    qint32 m_personal = 0;
    qint32 m_prohlizet = 0;
    qint32 m_omezProh = 0;
    qint32 m_referZp = 0;
    qint32 m_id = 0;
    quint8 m_vyuctGr = 0;
    quint16 m_druhZar = kDruhZarNezadano;
    qint32 m_zdroj = 0;
    qint32 m_stred = 0;
    qint32 m_cinnost = 0;
    qint32 m_zakazka = 0;
    quint16 m_zeme = 0;
    QString m_valuta;
    qint32 m_vyuctovanoPredem = 0;
    qint32 m_presuny = 0;
    qint32 m_zalozitStred = 0;
    COleDateTime m_platnostOd;
    COleDateTime m_platnostDo;
    quint8 m_vyuctGrNactena = 0;

private:
    bool IsPoradiDatChybne() const;
    static bool IsOmezeniUtvaru(const CBoFormKontext& kontext);
};
