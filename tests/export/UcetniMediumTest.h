#pragma once

// An accounting medium with its file in a test folder and its layout rows, over the batch
// that the accounting source writes for the computed month of UcetnictviFixture.

#include "../reports/UcetnictviFixture.h"
#include "common/CAoVetnaPolozka.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "export/text/CBoUMExportTxt.h"
#include "reports/CBoExportTxtInfo.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

// Field flags: line end, fixed width, padding (bits 4-6), joined, quoted, transcript alignment.
inline constexpr quint16 kUmKonec = 0x001;
inline constexpr quint16 kUmPevna = 0x002;
inline constexpr quint16 kUmSpojena = 0x080;
inline constexpr quint16 kUmUvozovky = 0x100;
inline constexpr quint16 umVypln(int druh)
{
    return quint16(druh << 4);
}
inline constexpr quint16 umZarovnani(int a)
{
    return quint16(a << 2);
}

class UcetniMediumTest : public UcetnictviFixture
{
protected:
    // A medium of the record format with the file "UC" + year + month + ".TXT" in the test's
    // folder and the separator of the code.
    quint16 souborovyMedium(quint16 format, quint16 oddelovac)
    {
        return medium(format, 0, false, 0, [&](CAoUcetniMedium& m) {
            m.SetInfo(3, format, false, false, false, 0, 0, oddelovac);
            m.soub_txt1 = QStringLiteral("UC");
            m.soub_cis1 = 4;
            m.soub_cis2 = 2;
            m.soubor = QStringLiteral("TXT");
            m.exp_cesta = m_slozka.path();
        });
    }

    void pole(quint8 skupina, quint8 poradi, qint32 kod, quint16 info, quint16 sirka, quint8 format,
              const QString& text = {}, const QString& nadpis = {}, quint16 sirkaOpisu = 0)
    {
        CDaoMediaStore store(DataCelek(m_data));
        const CAoVetnaPolozka polozka(0, m_medium, skupina, poradi, kod, info, sirka, sirkaOpisu,
                                      format, text, nadpis, CAoVetnaPolozka::kUcetniMedium);
        m_stav->AddTransRef();
        polozka.DbInsert(store);
        m_stav->CommitTrans();
    }

    // Header: the constant "MZDY" quoted, the record number in three zero-padded places and
    // the month's last day. Posting: the record number, the document number, the debit
    // account's synthetic and analytic parts joined in one quoted value, the credit account's
    // synthetic part in five places padded with blanks, the amount with a decimal comma, the
    // due date, a field of an unknown code in two places, the sign text quoted. Transcript
    // widths for some of them.
    void rozlozeniObratu()
    {
        pole(1, 1, 1, kUmUvozovky, 0, 1, QStringLiteral("MZDY"), QStringLiteral("Druh"), 10);
        pole(1, 2, 67, kUmPevna | umVypln(2), 3, 2, {}, QStringLiteral("Věta"), 0);
        pole(1, 3, 200, kUmKonec, 0, 26, {}, QStringLiteral("Období"), 12);
        pole(2, 1, 67, kUmPevna | umVypln(2) | umZarovnani(1), 3, 2, {}, QStringLiteral("Věta"), 4);
        pole(2, 2, 66, umZarovnani(1), 0, 2, {}, QStringLiteral("Doklad"), 6);
        pole(2, 3, 76, kUmUvozovky | kUmSpojena | umZarovnani(2), 0, 1, {}, QStringLiteral("MD"),
             8);
        pole(2, 4, 77, kUmUvozovky, 0, 1, {}, QStringLiteral("Anal."), 0);
        pole(2, 5, 73, kUmPevna | umVypln(3) | umZarovnani(2), 5, 1, {}, QStringLiteral("Dal"), 8);
        pole(2, 6, 78, umZarovnani(3), 0, 5, {}, QStringLiteral("Částka"), 16);
        pole(2, 7, 70, 0, 0, 26, {}, QStringLiteral("Splatnost"), 0);
        pole(2, 8, 999, kUmPevna | umVypln(1), 2, 1);
        pole(2, 9, 79, kUmUvozovky | kUmKonec, 0, 1);
    }

    CAoSestParam parametry() const
    {
        CAoSestParam param;
        param.typ_lst = 1;
        param.subjekt_id = m_medium;
        param.obdobiOd = CAoObdobi(3, 2010);
        param.obdobiDo = CAoObdobi(3, 2010);
        return param;
    }

    std::unique_ptr<CBoUMExportTxt> zapisovac(quint16 kod, CBoExportTxtInfo& info)
    {
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        std::unique_ptr<CBoExport> z =
            zapisovace.Vytvor(CBoExportDruh::UMExportTxt, kod, parametry(), m_sestavy, info);
        auto* um = dynamic_cast<CBoUMExportTxt*>(z.get());
        EXPECT_NE(um, nullptr);
        z.release();
        return std::unique_ptr<CBoUMExportTxt>(um);
    }

    QByteArray obsah(const QString& nazev) const
    {
        QFile f(m_slozka.file(nazev));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazev.toStdString();
        return f.readAll();
    }

    static CBoExportTxtInfo nastaveni()
    {
        return CBoExportTxtInfo(17000, 1, 1, {}, [](CBoExportTxtInfo&) { return true; });
    }

    TempFolder m_slozka;
};
