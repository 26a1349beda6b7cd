#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoVeta.h"
#include "common/CBoSrazkaS.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKSrazkaOData.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>

class CAoImportLog;
class CAoKontrolaData;
class CBoPracMes;

// One deduction or advance item of an employee's month as the deduction forms edit it. The
// stored item's fields mean different things by the component's calculation method, so the
// object converts them into editing fields (crowns, percentages, dates) on load and back into
// the fields to store before the payroll engine checks and writes the item. It also keeps the
// payee blocks in step with the payment method.
class CAoKSrazkaSData
{
public:
    // Result codes; each is also the id of its message.
    static constexpr int kNeniPracovniDen = 15272;
    static constexpr int kNeniOrganizace = 15271;
    static constexpr int kNeniAdresaOrganizace = 15299;
    static constexpr int kNeniBankaOrganizace = 15425;
    static constexpr int kNeznamyKod = 15484;
    static constexpr int kZapornaJenHotove = 15489;
    static constexpr int kNeniKZruseni = 15516;
    // The employee's pay-out item.
    static constexpr quint16 kKodVyplata = 5099;

    // The item of a sheet, edited in the sheet's context.
    explicit CAoKSrazkaSData(const CBoFormKontext& kontext);
    // The item a controller holds of its own, edited in that controller's context as it is
    // when asked (the controller is handed its context after it is built).
    explicit CAoKSrazkaSData(const CAoKontrolaData& vlastnik);
    virtual ~CAoKSrazkaSData() = default;

    // The context the item is edited in: the firm, the period in use, the catalogue, the
    // currencies and the engine with the open employee.
    CBoFormKontext GetKontext() const;

    void Reset();
    int Cancel();
    void InitSrazka(quint16 kod, CBoPracMes* mesic);
    void LoadSrazka(CBoSrazkaS* polozka, CBoPracMes* mesic);
    quint8 GetVypocet() const;
    void Refresh();

    void ApplyOrganizace();
    qint32 GetZpusobVyplaty(quint8& zpusob) const;
    void LoadZpusobVyplaty();
    bool IsVyplataStejna() const;
    void ClearPrijemce();

    int SetProcento3();
    int SetProcento2();
    int ComputePrispevek();
    int CheckPracovniDen();
    void PrepocetValuty();
    void FormatTextMeny();
    void ClearValuta();
    void SetVychoziHodnoty(quint8 vypocet, qint32 sazba, qint32 pocjed, qint32 pocdal);

    void StoreSrazka();
    int CheckSrazka(bool ptat);
    // The engine's check of the prepared item: the questions it queued are collected as the
    // controller's results; returns the engine's result (a question it returned itself, or
    // the number of questions it queued).
    int CheckSrazkaVarovani(CAoKontrolaData& kontroler, bool ptat);
    int Validate(CAoKontrolaData& kontroler, bool ptat);
    int Save(CAoKontrolaData& kontroler, bool ptat);

    // Exchange record 21: a deduction or advance item, new, updated or cancelled. False when
    // the record names no known component.
    bool ImportSrazka(const CAoVeta& veta, CBoPracMes* mesic);
    void ImportHodnoty(quint8 vypocet, const CAoVeta& veta);
    void ImportPrijemce(quint8 vypocet, const CAoVeta& veta, int adresa, int banka, bool sStatem);
    // Exchange record 2: the payment method of the pay-out item `kod`. False for an unknown
    // component.
    bool ImportZpusobVyplaty(quint16 kod, const CAoVeta& veta, CBoPracMes* mesic);
    // Exchange record 23: the note of an existing cash deduction; false when no item matches.
    bool ImportPoznamka(const CAoVeta& veta, CBoPracMes* mesic);
    // Exchange record 22: the meal-voucher deductions of the current month, checked and saved
    // through the controller; the results go to the log under the record's prefix. The
    // month's voucher items are replaced only when every new item passed its check.
    int ImportStravenky(CAoKontrolaData& kontroler, const CAoVeta& veta, CAoImportLog& log);

    // The first item of the month's lists with origin 0 and the code, or null.
    CBoSrazkaS* FindPolozka(quint16 kod) const;
    // The item's note line by line, "\n" separated.
    static QString GetRadek(const QString& text, int radek);
    // Dates packed into a 32-bit field: year in the low 16 bits, month in bits 16 to 23, day in
    // bits 24 to 31.
    static qint32 PackDatum(const COleDateTime& datum);
    static COleDateTime UnpackDatum(qint32 hodnota);
    // The dependants that count for the protected amount.
    int GetPocetVyzivovanych() const;

    qint32 m_bUlozit = 1;
    CAoKSrazkaAData m_adresa;
    CAoKSrazkaOData m_organizace;
    qint32 m_bJenPlna = 0;
    quint8 m_typPujcky = 0;
    qint32 m_bPrispevek2 = 0;
    qint32 m_bDoplatek = 0;
    qint32 m_bProcento3 = 0;
    qint32 m_bProcento2 = 0;
    std::array<qint32, 8> m_vylouceni{};
    quint8 m_druhSrazky = 6;
    quint8 m_tridaSrazky = 0x30;
    quint8 m_pocetVyzivovanych = 0;
    qint32 m_posuzovanyPrijem = 0;
    qint32 m_nezabavitelna = 0;
    qint32 m_zabavitelna = 0;
    qint32 m_tretina = 0;
    qint32 m_plneZabavitelna = 0;
    quint8 m_mesic = 0;
    CAoObdobi m_posledni;
    COleDateTime m_datum;
    quint8 m_bPrepsat = 1;
    quint8 m_bZrusit = 0;
    CBoPracMes* m_pracMes = nullptr;
    CBoPracMes* m_pracMesVypocet = nullptr;
    CBoSrazkaS* m_polozka = nullptr;

    quint16 kod = 0;
    quint8 cislo = 0;
    quint16 cislo_obj = 0;
    quint16 informace = 0x2;
    qint16 relace_info = 0;
    quint16 infoauto = 0;
    quint8 zpusob = 0;
    qint32 m_cil = 0;
    quint8 m_zpusobVyplaty = 0;
    qint32 m_cilVyplaty = 0;
    qint32 m_cilOrganizace = 0;
    qint32 m_cilAdresa = 0;
    qint32 m_cilBanka = 0;
    QString poznamka;
    QString m_radek1;
    quint32 cislo_zdroj = 0;
    qint32 cislo_stred = 0;
    qint32 cislo_cinnost = 0;
    quint32 cislo_zakazka = 0;
    qint32 m_bTrvale = 0;
    qint32 sazba_mes = 0;
    qint32 sazba_hod = 0;
    qint32 sazba_ext = 0;
    double m_sazbaProc = 0;
    double m_urok = 0;
    QString m_radek3;
    qint32 m_bRadek3RC = 0;
    QString m_radek2;
    qint32 m_bRadek2RC = 0;
    qint32 hodnota = 0;
    qint32 m_castka = 0;
    qint32 minhod = 0;
    qint32 m_minula = 0;
    qint32 exthod = 0;
    qint32 m_jinde = 0;
    qint32 sazba = 0;
    qint32 m_srazka = 0;
    double m_naJednotku = 0;
    qint32 pocjed = 0;
    qint32 m_celkem = 0;
    double m_jednotek = 0;
    qint32 m_prispevek = 0;
    qint32 pocdal = 0;
    qint32 m_pocdal = 0;
    double m_procento = 0;
    double m_kurz = 0;
    quint16 m_mena = 0;
    quint16 m_zeme = 0;
    QString m_menaNazev;
    QString m_menaKod;
    QString m_menaText;
    QString m_popisVzor;
    QString m_popis;

private:
    void PrepareNew(quint16 kod, CBoPracMes* mesic);
    void LoadHodnoty(quint8 vypocet, const CBoSrazkaS& p);
    void LoadRadky(const CBoSrazkaS& p);
    QString GetRodneCislo() const;
    void NormalizeTrida();
    void LoadCilPrijemce();
    void LoadTextyMeny();
    // The working period: the selected past period, else the current one.
    CAoObdobi GetPracovniObdobi() const;
    CBoSrazkaS GetHodnotyKUlozeni() const;
    // The payee's address (method 2) or bank connection (method 3) into the engine's lists.
    int UlozitPrijemce();

    CBoFormKontext m_kontext;
    const CAoKontrolaData* m_pVlastnik = nullptr;
};
