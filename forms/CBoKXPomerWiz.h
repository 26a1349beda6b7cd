#pragma once

#include "common/CAoPracPomerS.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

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

    // Defaults of a new relation: the first items of the relation kind, end reason and entry
    // reason code lists (kinds 4, 6 and 7, item 0 each).
    static constexpr quint16 kDruhPomeruNezadan = 4 * 256;
    static constexpr quint16 kDuvodKonceNezadan = 6 * 256;
    static constexpr quint16 kDuvodNastupuNezadan = 7 * 256;

    CBoKXPomerWiz(void*, qint32 id, const CAoParamDDX& param);

    // The relation's values; 0 and nothing changed for none.
    int LoadPomer(CBoMzdyStroj& stroj, const CAoPracPomerS* pomer);
    // Defaults of a new relation, described by its own number or else by the number the open
    // employee's next relation will get.
    void NovyPomer(CBoMzdyStroj& stroj);

    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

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

    // The relation as the engine takes it: the values of the controller over the loaded record.
    CAoPracPomerS GetHodnoty() const;
    quint16 GetCisloPP() const { return m_cisloPP; }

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

private:
    CAoPracPomerS::PriznakyUcasti GetPriznaky() const;
    void SetPriznaky(const CAoPracPomerS::PriznakyUcasti& p);

    quint16 m_cisloPP = 0;
    // The record loaded last; the fields the form does not show keep its values.
    CAoPracPomerS m_pomer;
    bool m_novy = true;
};
