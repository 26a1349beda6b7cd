#pragma once

#include "SestavyExportTest.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPlatebniMedium.h"
#include "common/CAoVetnaPolozka.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportTxtInfo.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// Field flags of a layout: line end, fixed width, padding kind (bits 4-6), no separator,
// quotes.
inline constexpr quint16 kPmKonec = 0x001;
inline constexpr quint16 kPmPevna = 0x002;
inline constexpr quint16 kPmBezOddelovace = 0x080;
inline constexpr quint16 kPmUvozovky = 0x100;
inline constexpr quint16 pmVypln(int druh)
{
    return quint16(druh << 4);
}

// A payment medium "Banka" of firm 1 with ";" between fields, its file "PLAT01.TXT" in the
// export folder, file numbers 1 to 500 with 300 next, handed over on the pay-out day; bank
// transfers of the payment run written through the payment store.
class PlatebniMediumTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        CAoPlatebniMedium m;
        m.nazev = QStringLiteral("Banka");
        m.nazev_klienta = QStringLiteral("Firma s.r.o.");
        m.SetInfoMedium(0, 2);
        m.soubor2 = QStringLiteral("PLAT01");
        m.soubor1 = QStringLiteral("TXT");
        m.exp_cesta = m_slozka.path();
        m.soubor_start = 1;
        m.soubor_stop = 500;
        m.soubor_next = 300;
        m.datum_predani = 0; // "V den vyúčtování": the pay-out day
        m_medium = m_data.InsertPlatebniMedium(m);
        ASSERT_NE(m_medium, 0);
        m_platby.BeginPlatby();
    }

    void pole(quint8 skupina, quint8 poradi, qint32 kod, quint16 info, quint16 sirka, quint8 format,
              const QString& text = {}, const QString& nadpis = {}, quint16 sirkaOpisu = 10)
    {
        CDaoMediaStore store(DataCelek(m_data));
        const CAoVetnaPolozka polozka(0, m_medium, skupina, poradi, kod, info, sirka, sirkaOpisu,
                                      format, text, nadpis, CAoVetnaPolozka::kPlatebniMedium);
        polozka.DbInsert(store);
    }

    // Header: the file's item count in three zero-padded places and its amount in hundredths.
    // Item: its number in the file in two places, the payee account in quotes, the amount in
    // hundredths, "VS" and the variable symbol cut to 5. Trailer: the variable symbol (an
    // item's value, so blanks) in 4 places and the item number after the last item.
    void rozlozeni()
    {
        pole(1, 1, 11, kPmPevna | pmVypln(2), 3, 2);
        pole(1, 2, 107, kPmKonec | kPmBezOddelovace, 0, 2);
        pole(2, 1, 51, kPmPevna | pmVypln(2), 2, 2, {}, QStringLiteral("Č."), 3);
        pole(2, 2, 97, kPmUvozovky, 0, 1, {}, QStringLiteral("Účet"), 20);
        pole(2, 3, 14, 0, 0, 2, {}, QStringLiteral("Částka"), 12);
        pole(2, 4, 29, kPmKonec | kPmBezOddelovace, 5, 1, QStringLiteral("VS"),
             QStringLiteral("VS"), 0);
        pole(3, 1, 29, kPmPevna | pmVypln(1), 4, 1);
        pole(3, 2, 51, kPmKonec | kPmBezOddelovace, 0, 2);
    }

    // A bank transfer; `medium` is the payment medium whose filter the run matched it to.
    void platba(qint32 kod, qint32 castka, const QString& ucet, const QString& vs,
                qint32 medium = 0)
    {
        CAoPlatbaRadek p;
        p.kod = kod;
        p.bkmedium = medium;
        p.zpusob = 3;
        p.uplne_jmeno = QStringLiteral("P%1").arg(kod);
        p.castka = castka;
        p.c_zadany_ucet = ucet;
        // The account as the payment source splits it: prefix and number.
        p.c_pred =
            ucet.contains(QLatin1Char('-')) ? ucet.section(QLatin1Char('-'), 0, 0) : QString();
        p.c_ucet = ucet.section(QLatin1Char('-'), -1);
        p.c_bankakod = QStringLiteral("0800");
        p.c_var_symbol = vs;
        p.d_zadany_ucet = QStringLiteral("2000145399");
        p.d_ucet = QStringLiteral("2000145399");
        p.d_bankakod = QStringLiteral("0800");
        p.splatnost = COleDateTime(2009, 3, 15, 0, 0, 0);
        m_platby.InsertPlatba(p);
    }

    void triPlatby()
    {
        platba(5001, 1500, QStringLiteral("19-2000145399"), QStringLiteral("1234567"));
        platba(5002, 22740, QStringLiteral("2000145399"), QStringLiteral("88"));
        platba(5003, 310, QStringLiteral("19-2000145399"), QString());
        m_platby.FinishPlatby(0, 0);
    }

    std::unique_ptr<CBoExport> zapisovac(const QString& rozdeleni, CBoExportTxtInfo& info,
                                         quint8 typ = 3, CBoExportDruh druh = CBoExportDruh::PM)
    {
        const CAoSestParam param = parametryMedia(typ, m_medium, 0, rozdeleni);
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapisovace.Vytvor(druh, 16000, param, m_sestavy, info);
    }

    // Firm 1 saved anew as "Firma s.r.o." with its own account `ucet` at bank 0800 and opened
    // again; the payment run starts afresh.
    void firmaSUctem(const QString& ucet)
    {
        m_stav->AddTransRef();
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QString(),
                                  QStringLiteral("123456"), QString(), 512);
        const CAoBankSpojeni spojeni(0, ucet, QStringLiteral("0800"), QString(), QString(),
                                     QString(), 0, QString(), QString(), QString(), 1, 0);
        ASSERT_NE(m_data.InsertOrganizace(1, true, true, firma, 0, CAoAdresa(), spojeni), 0);
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_platby.BeginPlatby();
    }

    // The medium as a clearing medium of client "Firma s.r.o." with the assigned code 123,
    // branch 01 and bank 0800, its data file "KB01d.KPC".
    void kpcMedium()
    {
        CAoPlatebniMedium m = ulozene();
        m.nazev_klienta = QStringLiteral("Firma s.r.o.");
        m.prideleny_kod = QStringLiteral("123");
        m.cislo_pobocky = QStringLiteral("01");
        m.ustav = QStringLiteral("0800");
        m.soubor2 = QStringLiteral("KB01d");
        m.soubor1 = QStringLiteral("KPC");
        m.SetInfoMedium(1, 0);
        m_data.UpdatePlatebniMedium(m);
    }

    CAoPlatebniMedium ulozene()
    {
        CAoPlatebniMedium m;
        m.pmedium_id = m_medium;
        m_data.LoadPlatebniMedium(m);
        return m;
    }

    QStringList soubory() const
    {
        return QDir(m_slozka.path())
            .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    qint32 m_medium = 0;
};

inline CBoExportTxtInfo pmNastaveni()
{
    return CBoExportTxtInfo(16000, 3, 1, {}, [](CBoExportTxtInfo&) { return true; });
}
