#pragma once

#include "../reports/VyplatniceFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/recordsets/ZsestZdrav.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportTxtInfo.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>

// A row of the health-insurance overview as its run writes it.
inline CAoZdravRadek radekZdravPojisteni(qint32 pracovnik, qint32 pojistovna, quint8 koef,
                                         qint32 zaklad, qint32 zam, qint32 org)
{
    CAoZdravRadek r;
    r.pracovnik_id = pracovnik;
    r.cislo_pp = 1;
    r.ucast_poj = true;
    r.ppom_stav = 1;
    r.koef_poj = koef;
    r.zdravpoj_id = pojistovna;
    r.uplne_jmeno = QStringLiteral("Zaměstnanec %1").arg(pracovnik);
    r.rodne_cislo = QStringLiteral("800101123%1").arg(pracovnik % 10);
    r.zap_prijem = zaklad;
    r.pojistne_zam = zam;
    r.pojist_org = org;
    return r;
}

// Firm 1 with its number 123456 and workplace 3, and two health insurers: "111" VZP in Praha,
// whose connection carries the variable symbol `symbolVzp`, and "211" ZPMV in Brno without a
// bank connection.
class ZdrPojExportFixture : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        m_stav->AddTransRef();
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QString(),
                                  QStringLiteral("123456"), QString(), 512);
        ASSERT_NE(m_data.InsertOrganizace(1, true, false, firma, 0, CAoAdresa(), CAoBankSpojeni()),
                  0);
        m_vzp = pojistovna("111", "VZP", "Praha", QStringLiteral("1234"));
        m_zpmv = pojistovna("211", "ZPMV", "Brno", QString());
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 3), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    qint32 pojistovna(const char* kod, const char* zkratka, const char* misto,
                      const QString& symbol)
    {
        const CAoOrganizace org(0, 0, QString(), QString::fromUtf8(zkratka),
                                QStringLiteral("Pojišťovna ") + QString::fromUtf8(zkratka),
                                QString::fromUtf8(misto), QString::fromUtf8(kod), QString(), 512);
        const CAoBankSpojeni spojeni =
            symbol.isEmpty()
                ? CAoBankSpojeni()
                : CAoBankSpojeni(0, QStringLiteral("987654321"), QStringLiteral("0300"), symbol,
                                 QString(), QString(), 0, QString(), QString(), QString(), 1, 0);
        const qint32 id = m_data.InsertOrganizace(1, false, true, org, 0, CAoAdresa(), spojeni);
        EXPECT_NE(id, 0);
        return id;
    }

    // The insurer's folder below the month's: "111-VZP-Praha(<id>)".
    QString slozka(const char* kod, const char* zkratka, const char* misto, qint32 id) const
    {
        return QStringLiteral("%1-%2-%3(%4)")
            .arg(QString::fromUtf8(kod), QString::fromUtf8(zkratka), QString::fromUtf8(misto))
            .arg(id);
    }

    // Every file below the folder, by its path from there.
    QStringList soubory(const QString& koren) const
    {
        QStringList vsechny;
        QDirIterator it(koren, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            vsechny << QDir(koren).relativeFilePath(it.next());
        vsechny.sort();
        return vsechny;
    }

    // Runs the text writer the driver makes for the report with the print folder as its
    // folder; keeps its file name, path and failure text.
    int exportovat(CBoExportDruh druh, quint16 kodLst, const CAoSestParam& param,
                   CBoExportTxtInfo& info)
    {
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        if (m_otazka)
            zapisovace.SetOtazkaPrepsat(m_otazka);
        const std::unique_ptr<CBoExport> zapisovac =
            zapisovace.Vytvor(druh, kodLst, param, m_sestavy, info);
        EXPECT_TRUE(zapisovac);
        if (!zapisovac)
            return -1;
        m_soubor = info.m_soubor;
        const int vysledek = zapisovac->ExportTxt(false, nullptr);
        m_cesta = zapisovac->m_cesta;
        m_chyba = zapisovac->m_chyba;
        return vysledek;
    }

    // A file that the owner may only read, holding `obsah`.
    static void jenKeCteni(const QString& cesta, const QByteArray& obsah)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta).absolutePath()));
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        f.close();
        ASSERT_TRUE(QFile::setPermissions(cesta, QFileDevice::ReadOwner));
    }

    TempFolder m_slozka;
    // The clerk's answer to the writer's questions (none: no question is asked).
    std::function<bool(const QString&)> m_otazka;
    QString m_soubor;
    QString m_cesta;
    QString m_chyba;
    qint32 m_vzp = 0;
    qint32 m_zpmv = 0;
};
