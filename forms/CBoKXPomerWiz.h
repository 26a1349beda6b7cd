#pragma once

#include "common/CAoPracPomerS.h"
#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "forms/PomerZmenaAkce.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <utility>

class CAoImportParam;
class CBoMzdyStroj;

// The controller of one employment relation of the open employee: dates, kind and
// description, the participation in tax and insurance, the insurance activity codes and the
// entry and end reasons. It loads the relation from the payroll engine's open employee, checks
// it through the engine and hands it back as a new or a changed relation; the engine stores
// it with the employee.
class CBoKXPomerWiz : public CAoKontrolaData
{
public:
    // Result codes; each is also the id of its message.
    static constexpr int kBezZacatku = 15050;
    static constexpr int kBezNazvu = 15051;
    static constexpr int kKonecPredZacatkem = 15052;
    static constexpr int kMinMzdaMimoRozsah = 15320;
    // Questions of the participation handlers (Yes/No, No undoes the change).
    static constexpr int kOtazkaPotlacitNemocenske = 10208;
    static constexpr int kOtazkaPotlacitDuchodove = 10305;
    static constexpr int kOtazkaDohodaPojisteni = 10209;
    static constexpr int kOtazkaZapnoutNemocenske = 10068;
    static constexpr int kOtazkaPotlacitNemocenskePomeru = 10117;
    static constexpr int kOtazkaSpolecnikNemocenske = 10118;
    // Questions of a new kind or insurance activity whose participation differs from the
    // relation's (Yes/No, No keeps the participation): none at all, social and health
    // insurance, no sickness insurance.
    static constexpr int kOtazkaBezPojisteni = 10055;
    static constexpr int kOtazkaSPojistenim = 10063;
    static constexpr int kOtazkaBezNemocenskeho = 10069;

    // The controls whose lists the controller fills.
    static constexpr int kIdZdroj = 5374;
    static constexpr int kIdStredisko = 5352;
    static constexpr int kIdCinnost = 5240;
    static constexpr int kIdZakazka = 5371;
    static constexpr int kIdDruhPomeru = 5339;
    static constexpr int kIdCinnostPoj = 5286;
    static constexpr int kIdCinnostPoj09 = 5287;
    static constexpr int kIdDuvodNastupu = 5328;
    static constexpr int kIdDuvodKonce = 5356;

    // Defaults of a new relation: the first items of the relation kind, end reason and entry
    // reason code lists (kinds 4, 6 and 7, item 0 each).
    static constexpr quint16 kDruhPomeruNezadan = 4 * 256;
    static constexpr quint16 kDuvodKonceNezadan = 6 * 256;
    static constexpr quint16 kDuvodNastupuNezadan = 7 * 256;
    // The kind "dohoda o provedení práce" (item 6 of the relation kinds).
    static constexpr quint16 kDruhPomeruDpp = CAoPracPomerS::kDruhVztahuDpp;
    // The kind "dohoda o pracovní činnosti" (item 5).
    static constexpr quint16 kDruhPomeruDpc = CAoPracPomerS::kDruhVztahuDpc;

    CBoKXPomerWiz(void*, qint32 id, const CAoParamDDX& param);

    // The relation's values; 0 and nothing changed for none.
    int LoadPomer(CBoMzdyStroj& stroj, const CAoPracPomerS* pomer);
    // Defaults of a new relation, described by its own number or else by the number the open
    // employee's next relation will get.
    void NovyPomer(CBoMzdyStroj& stroj);
    // Exchange record 17 over the loaded relation: dates, identifier, insurance activity,
    // participation, codes (by exchange code), practice, tariff and holiday entitlement, each
    // when given and allowed by the import switches.
    void LoadFromVeta(const CAoVeta& veta, const CAoImportParam* param);
    // The year's holiday figures of record 17 (fields 29 to 33) into the stored relation, which
    // the holiday form keeps; each when given.
    static void ImportDovolena(CAoPracPomerS& pomer, quint16 rok, const CAoVeta& veta);

    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    // Refreshes the employment category and the four verdicts from the participation.
    void AfterLoad() override;
    // Fills each list that is still empty.
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The immediate save after a change: validates, reports the result, saves into the open
    // employee's relation when the report accepts and loads the relation again. Returns the
    // result when it is an error (from 14999), else 0.
    int UlozitZmenu();
    // The relation's holiday figures of the year are set anew at the next save: none without
    // entitlement, else the relation's entitlements.
    void ResetDovolena() { m_resetDovolena = true; }
    // Whether the save sets the year's holiday figures anew instead of keeping them.
    bool IsResetDovolena() const { return m_resetDovolena; }
    // The same for a new start or end: only in the guided sequence.
    void ResetDovolenaKrok();
    // The code a change handler refused its value with last, taken once (0 for none): the
    // window puts the focus on the field of its message.
    int TakeOdmitnuto() { return std::exchange(m_odmitnuto, 0); }
    // The agreed length is at least 15 days (an open end counts as long).
    bool IsDelkaMin15Dni() const;
    // The employment is agreed for no more than three calendar months (a start and an end
    // given, the end before the start's day three months on): it earns no premium discount.
    bool IsDelkaDo3Mesicu() const;
    // A new start or end proposes "Bez nároku - délka zaměstnání do 3 kalend. měsíců" from
    // the agreed length; the clerk may still change it.
    void NavrhnoutBezNarokuDelka();

    // Field callbacks. A percentage outside 0 to 100 is refused and the previous one kept;
    // health insurance brings the minimum assessment base with it, and without it neither
    // that nor foreign health insurance applies; social insurance likewise carries sickness
    // insurance and foreign social insurance.
    // A processing start that is empty or not before the first day of the period in use
    // becomes the later of the relation's start and that day.
    int OnZacatek(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnMinMzda(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZdravotni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSocialni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // From 2009 a change of pension or sickness insurance that does not suit the insurance
    // activity is asked first (No undoes it); the category follows sickness insurance.
    int OnDuchodove(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnNemocenske(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnKonec(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnVypocitatUcast(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // Claiming and not claiming the discount exclude each other.
    int OnUplatnitSlevu(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnNeuplatnitSlevu(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The insurance activity of one code table also sets the other table's code. A kind or an
    // activity that asks for another participation offers it (a relation still being entered
    // takes it without a question): an agreement to complete a job (before 2012) and the
    // activity without participation none at all, the others social and health insurance and,
    // from 2009, sickness insurance unless the activity is a partner's.
    int OnCinnostPoj(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnCinnostPoj09(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDruhPomeru(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // An agreement to complete a job, by its kind or its activity code (40).
    bool IsDohodaProvedeni() const;
    // The agreement the relation is by its kind or its activity, "Dohoda o provedení práce" or
    // "Dohoda o pracovní činnosti"; empty for an employment.
    QString GetDruhDohody() const;
    // A relation becoming an agreement has no holiday right (the Labour Code gives agreements
    // none): "Bez nároku na dovolenou" is ticked with no entitlement, and a name still the
    // default one of an employment or of the other agreement names the agreement.
    void NavrhnoutDohodu();
    // After a change of the kind or the activity: a relation that has become an agreement, or
    // another one, is proposed as such; true when it was.
    bool NavrhnoutDohoduPoZmene(const QString& predDohoda);
    int OnBezNarokuDovolene(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The boxes that only save at once: foreign insurance, no discount, the notice date and the
    // employment category.
    int OnZahrSocialni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZahrZdravotni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnBezNarokuSlevy(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDatumVypovedi(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnKategorie(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The processing start is only stored.
    int OnZpracovaniOd(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The relation as the engine takes it: the values of the controller over the loaded record.
    CAoPracPomerS GetHodnoty() const;
    quint16 GetCisloPP() const { return m_cisloPP; }
    // A controller used once and dropped (the exchange import's record) is shown by no form:
    // it is not loaded again from the engine after its save (its relation number is kept).
    void SetNezobrazeny() { m_zobrazeny = false; }

    COleDateTime m_zacatek;
    COleDateTime m_konec;
    COleDateTime m_zpracovaniOd;
    COleDateTime m_nastupOrg;
    COleDateTime m_datumVypovedi;
    COleDateTime m_ucastSoc;
    COleDateTime m_ucastDuch;
    COleDateTime m_ucastZdr;
    quint16 m_druhPomeru = kDruhPomeruNezadan;
    quint16 m_duvodNastupu = kDuvodNastupuNezadan;
    quint16 m_duvodKonce = kDuvodKonceNezadan;
    QString m_popis;
    quint8 m_cinnostPoj = 0;
    quint8 m_cinnostPoj09 = 0;
    // Percentage of the minimum wage.
    double m_minMzda = 100.0;
    // Participation flags, 0 or 1 each as the check boxes hold them.
    qint32 m_poplatnik = 1;
    qint32 m_socialni = 1;
    qint32 m_nemocenske = 1;
    qint32 m_zahrSocialni = 0;
    qint32 m_zdravotni = 1;
    qint32 m_minimalniZP = 1;
    qint32 m_zahrZdravotni = 0;
    qint32 m_neuplatnitSlevu = 0;
    qint32 m_uplatnitSlevu = 0;
    qint32 m_bezNarokuVypoved = 0;
    qint32 m_bezNarokuDelka = 0;
    qint32 m_bonus = 1;
    // The relation's attributes.
    qint32 m_mimoEvidenci = 0;
    qint32 m_mimoHromadne = 0;
    qint32 m_statOrganOzp = 0;
    qint32 m_statOrganEldp = 0;
    qint32 m_vypocitatUcast = 1;
    qint32 m_bezNarokuDovolene = 0;
    // Cost objects of the relation, kept on its working-time item.
    qint32 m_zdroj = 0;
    qint32 m_stredisko = 0;
    qint32 m_cinnost = 0;
    qint32 m_zakazka = 0;
    // Employment category for sickness insurance: -1 none, 0 to 4.
    qint32 m_kategorie = 0;
    // The four verdicts (decisive income, agreed length, previous participation,
    // participation) with their flags: 1 met, 0 not.
    QString m_verdikt[4];
    bool m_verdiktSplnen[4] = {true, true, false, true};

private:
    CAoPracPomerS::PriznakyUcasti GetPriznaky() const;
    // A stored relation that was given an end (or another one) in the period in use or later:
    // the clerk chooses how the holiday balance, the declaration and its reliefs go on from the
    // month after it; the declaration and the reliefs chosen are stored from that month on.
    void NabidnoutAkceKonce(CBoMzdyStroj& stroj);
    void UlozitProhlaseniOd(CBoMzdyStroj& stroj, const CAoObdobi& od, const PomerZmenaVolba& volba);
    int UlozitMaskuOd(CBoMzdyStroj& stroj, quint16 rok, quint16 kod, int od, int hodnota);
    // The category after sickness insurance changed: none without it; a category is chosen
    // when it was switched on (an agreement 1, another relation 0).
    void PravidloKategorie(bool zapnuto);
    bool IsDohoda() const;
    bool IsSpolecnik() const;
    bool IsBezUcasti() const;
    // Neither social nor health insurance: the activity without participation, or an
    // agreement to complete a job, which the insurance acts left uninsured until 2011.
    bool IsBezPojisteni() const;
    // A relation not stored yet or entered in the guided sequence.
    bool IsZadavany() const;
    // The participation that the kind and activity ask for, offered where the relation's
    // differs; `predBezPojisteni` tells whether they asked for none before the change.
    void NabidnoutUcast(bool predBezPojisteni);
    int OnUlozit(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    void SetPriznaky(const CAoPracPomerS::PriznakyUcasti& p);

    quint16 m_cisloPP = 0;
    // The record loaded last; the fields the form does not show keep its values.
    CAoPracPomerS m_pomer;
    bool m_novy = true;
    bool m_resetDovolena = false;
    bool m_zobrazeny = true;
    int m_odmitnuto = 0;
};
