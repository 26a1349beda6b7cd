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
    CAoPracPomerS::PriznakyUcasti m_ucast;

private:
    quint16 m_cisloPP = 0;
    // The record loaded last; the fields the form does not show keep its values.
    CAoPracPomerS m_pomer;
    bool m_novy = true;
};
