#pragma once

#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/CBoKOrgDataSWiz.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoHlaseniZPS;
class CBoMzdyStroj;

// One health-insurer change notice of the open employee: a new one, which Save adds to the
// engine's notice list numbered after the last notice, or one of the list, edited in place. A
// notice not entered by hand (information bit 0 clear) keeps its data; the dialog lets only
// its marks change.
class CBoKHlaseniZPWiz : public CAoKontrolaData
{
public:
    static constexpr quint8 kDruhPojistovna = 2;
    static constexpr int kChybaPojistovna = 15323;
    static constexpr int kChybaKod = 15304;
    static constexpr int kChybaDatum = 15240;
    static constexpr int kMaxCislo = 10;
    // Information word: entered in the dialog, and not to be reported.
    static constexpr quint16 kInfoRucne = 0x01;
    static constexpr quint16 kInfoNehlasit = 0x02;
    // The kind whose changed insured number stays editable on a generated notice.
    static constexpr quint16 kDruhZmenaCisla = 50;

    static constexpr int kIdZruseno = 4218;
    static constexpr int kIdNehlasit = 4220;
    static constexpr int kIdCislo = 4184;
    static constexpr int kIdCizinec = 4192;
    static constexpr int kIdCislo1 = 4216;
    static constexpr int kIdCizinec1 = 4217;
    static constexpr int kIdDruhDatumu = 4199;
    static constexpr int kIdDatum = 4200;
    static constexpr int kIdDruh = 4215;
    static constexpr int kIdKod = 4193;
    static constexpr int kIdZkratka = 4198;
    static constexpr int kIdNazev = 4194;
    static constexpr int kIdAdresa = 4189;
    static constexpr int kIdBanka = 4190;
    static constexpr int kIdPojistovna = 4212;

    CBoKHlaseniZPWiz(qint32 id, const CAoParamDDX& param);
    // As the dialog's validation map builds it (no data object).
    CBoKHlaseniZPWiz(void*, qint32 id, const CAoParamDDX& param) : CBoKHlaseniZPWiz(id, param) {}

    void SetDefaults() override;
    // A new notice of the employee's current insurer and number, entered in the month in use.
    void InitNovy(CBoMzdyStroj& stroj);
    // The given notice of the engine's list.
    void InitOprava(CBoMzdyStroj& stroj, CAoHlaseniZPS& hlaseni);
    // The insurer with its address and bank connection.
    void SetPojistovna(qint32 org);

    // An insurer (15323), a kind (15304) and a valid date (15240).
    int Validate(int mode) override;
    // Writes the notice into the engine's list (a new one is added); always 0.
    int Save(int mode) override;
    int ClearResults() override;
    void AfterLoad() override {}
    // The four combo boxes, each while empty.
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The notice this controller edits; a new notice only once it is saved.
    CAoHlaseniZPS* GetHlaseni() const { return m_hlaseni; }
    // Kind code of the notice: the date kind in the high byte, the kind in the low one.
    quint16 GetKod() const;
    bool IsRucne() const { return (m_informace & kInfoRucne) != 0; }

    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    CAoKSrazkaOData m_organizace;
    CBoKOrgDataSWiz m_organizaceWiz;
    qint32 m_zruseno = 0;
    qint32 m_nehlasit = 0;
    QString m_adresaText;
    QString m_bankaText;
    QString m_cislo;
    quint8 m_cizinec = 0;
    QString m_cislo1;
    quint8 m_cizinec1 = 0;
    qint32 m_pojistovna = 0;
    quint8 m_cizinecZarazeni = 0;
    COleDateTime m_datum;
    quint16 m_druh = 0;
    quint16 m_druhDatumu = 1;
    quint16 m_informace = 0;
    quint16 m_mesic = 0;
    quint16 m_mesicZad = 0;

private:
    void NastavMesice();
    // The number of the employee's insurance item when `cislo` is empty, else the foreigner's
    // identity or the birth number.
    void DoplnitCislo(CBoMzdyStroj& stroj, const QString& cisloZarazeni, bool cizinec);

    CAoHlaseniZPS* m_hlaseni = nullptr;
    CBoMzdyStroj* m_stroj = nullptr;
};
