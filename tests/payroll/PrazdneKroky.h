/*
 * Supplies a full set of payroll steps with neutral answers, so that a test can drive a month or
 * an engine and replace just the steps it is about. A derived class such as H4PocitadloKroku
 * overrides what it wants to count or control and inherits the rest. The bodies touch none of the
 * months, relations or absences passed to them, so whatever changes there during a pass comes from
 * other code. The tax step is the exception: it runs for real and reads the period state, which
 * has to be open when a pass gets that far.
 */
#pragma once

#include "payroll/core/CBoPracMesKroky.h"

// Calculation steps that do nothing and answer 0 (the engine ready, state 100); a test
// overrides the steps it watches. The tax step keeps the interface's own default.
class PrazdneKroky : public CBoPracMesKroky
{
public:
    // A test that wants the computation to stop at the start overrides this with another state;
    // H4PocitadloKroku answers 10.
    qint32 GetStavStroje() override { return 100; }
    // A default-constructed period, not a real month. A test whose code asks for the current
    // period has to override this, as H4PocitadloKroku does with January 2009.
    CAoObdobi GetAktualniObdobi() override { return {}; }
    bool IsJenProCteni() override { return false; }
    void PrepareUcastPomeru(CBoPracMes&) override {}
    void PrepareDnyPomeru(CBoPracMes&, bool) override {}
    qint8 GetStavPomeruObdobi(const CBoPracMes&) override { return 0; }
    void DropPrazdnyRokMinuly() override {}
    void BeginHlaseniZP(CBoPracMes&) override {}
    void EndHlaseniZP(CBoPracMes&, qint32) override {}
    void StoreMesic(CBoPracMes&, qint32) override {}
    void PrepareNepritomnosti(CBoPracMes&, bool) override {}
    void PrepareMesic(CBoPracMes&, qint32) override {}
    void CreateMesic(CBoPracMes&, qint32) override {}
    void CompleteMesic(CBoPracMes&, qint32) override {}
    void DropSocPolozky(CBoPracMes&, qint32) override {}
    void DropZdrPolozky(CBoPracMes&, qint32) override {}
    void PrepareDanPolozky(CBoPracMes&, bool) override {}
    qint32 GetZdrStatZaklad(CBoPracMes&) override { return 0; }
    qint64 GetZbyvaMinZaklad(CBoPracMes&, qint64) override { return 0; }
    void ComputePolozka3002(CBoPracMes&) override {}
    void ComputePolozka3001(CBoPracMes&) override {}
    void ComputePolozka3000(CBoPracMes&) override {}
    qint64 SumaPolozky3002(const CBoPracMes&) override { return 0; }
    qint64 SumaPolozky3000(const CBoPracMes&) override { return 0; }
    qint64 SumaPolozky3001(const CBoPracMes&) override { return 0; }
    void PrepareZarazeniZiv(CBoPracMes&) override {}
    void PrepareZarazeniPenz(CBoPracMes&) override {}
    void CompletePomery(CBoPracMes&, bool) override {}
    void ComputeZalohy(CBoPracMes&) override {}
    qint64 ComputeSrazkyOsr(CBoPracMes&, qint64, qint64) override { return 0; }
    // Nothing is deducted and no deduction item is written to the month.
    qint64 ComputeSrazky(CBoPracMes&, qint64, qint64, qint64, qint64, qint64, qint64,
                         qint64) override
    {
        return 0;
    }
    // The reference parameters keep the values the caller passed in.
    qint32 ComputePomer(CBoPomerMes&, CBoPracMes&, qint32, quint8&, qint32&, qint32) override
    {
        return 0;
    }
    void PrepareKrok(CBoPomerMes&, const CAoObdobi&, bool, CBoPracMes&) override {}
    void CompleteKrok1(CBoPomerMes&, const CAoObdobi&, bool, CBoPracMes&) override {}
    void CompleteKrok2(CBoPomerMes&, const CAoObdobi&, bool, CBoPracMes&) override {}
    void CompleteKrok3(CBoPomerMes&, const CAoObdobi&, bool, CBoPracMes&) override {}
    void ComputeHlaseniZP(CBoPomerMes&, const CAoObdobi&, bool, CBoPracMes&) override {}
    // No relation takes part in insurance through these answers. A test that needs participation
    // overrides them or fills the month's own lists, as DanPojisteniStavTest does with m_ucastSoc
    // and m_ucastZdr.
    bool IsUcastSoc(const CBoPomerMes&, const CAoObdobi&) override { return false; }
    bool IsUcastZdr(const CBoPomerMes&) override { return false; }
    bool IsMinZP(const CBoPomerMes&, bool) override { return false; }
    void SetPodilSoc2008(CBoPomerMes&, const CAoObdobi&, qint64, qint64, qint64) override {}
    void SetPodilZdr2008(CBoPomerMes&, const CAoObdobi&, qint64, qint64, qint64) override {}
    void Krok2008(CBoPomerMes&, CBoPracMes&) override {}
    void KrokStary(CBoPomerMes&, CBoPracMes&) override {}
    qint64 GetZdrZaklad2008A(CBoPomerMes&, CBoPracMes&) override { return 0; }
    qint64 GetZdrZaklad2008B(CBoPomerMes&, CBoPracMes&) override { return 0; }
    // The qint32 passed by reference stays unchanged here and in GetZdrZakladB.
    qint64 GetZdrZakladA(CBoPomerMes&, CBoPracMes&, qint32&, qint64) override { return 0; }
    qint64 GetZdrZakladB(CBoPomerMes&, CBoPracMes&, qint32&, qint64) override { return 0; }
    void RozdelNepritomnost(CBoPomerMes&, CBoNeprS&, bool, CBoPracMes&) override {}
    void SetPodilSoc(CBoPomerMes&, quint16, qint32) override {}
    void SetPodilDuch(CBoPomerMes&, quint16, qint32) override {}
    void SetPodilZdr(CBoPomerMes&, quint16, qint32) override {}
    void ComputeKrokPojisteni(CBoPomerMes&, KrokPojisteni, const CAoObdobi&, CBoPracMes&) override
    {
    }
    // The sum is 0 whatever rows the relation holds.
    qint64 SumMesRadky(const CBoPomerMes&, int, int, int, int) override { return 0; }
    bool IsUcastNavaz(const CAoPracPomerS&, const CAoObdobi&) override { return false; }
    bool IsUcastNavaz2(const CAoPracPomerS&, const CAoObdobi&) override { return false; }
};
