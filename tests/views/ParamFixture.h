#pragma once

// A new data set whose open firm 1 works in a chosen month, with the period state over it, and
// the small helpers the parameter list tests share: files written in the exchange files' code
// page and a temporary folder.

#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DataServicesFixture.h"
#include "forms/CBoKUtvarWiz.h"
#include "forms/CBoKValutaWiz.h"
#include "forms/CBoKZemeWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "support/TempFolder.h"

#include <QByteArray>
#include <QFile>
#include <QStringConverter>
#include <QStringEncoder>
#include <QStringList>

class ParamTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        NastavitMesic(CAoObdobi(3, 2009));
    }

    void NastavitMesic(const CAoObdobi& obdobi)
    {
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = obdobi;
        firma.aktualni = obdobi;
        firma.vUziti = obdobi;
    }

    // A currency and its rate of a month (for 10 to the `jednotky` pieces), saved through the
    // currency form's controller; its number.
    quint16 Valuta(const QString& kod, const QString& nazev, double kurz, quint16 jednotky,
                   const CAoObdobi& obdobi, quint16 cislo = 0)
    {
        CBoKValutaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        if (cislo)
            wiz.LoadValuta(cislo, obdobi);
        wiz.m_obdobi = obdobi;
        wiz.m_kod = kod;
        wiz.m_nazev = nazev;
        wiz.m_kurz = kurz;
        wiz.m_jednotky = jednotky;
        EXPECT_EQ(wiz.Validate(0), 0);
        EXPECT_EQ(wiz.Save(0), 0);
        return wiz.m_cislo;
    }

    // A country with its coefficient and relation of a month, through the country form's
    // controller; its number.
    quint16 Zeme(const QString& nazev, const QString& mesto, quint16 valuta, double koef,
                 double relace, const CAoObdobi& obdobi, quint16 cislo = 0)
    {
        CBoKZemeWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        if (cislo)
            wiz.LoadZeme(cislo, obdobi);
        wiz.m_obdobi = obdobi;
        wiz.m_nazev = nazev;
        wiz.m_mesto = mesto;
        wiz.m_valuta = valuta;
        wiz.m_koef = koef;
        wiz.m_relace = relace;
        EXPECT_EQ(wiz.Validate(0), 0);
        EXPECT_EQ(wiz.Save(0), 0);
        return wiz.m_cislo;
    }

    // A department of the country, through the department controller; its id.
    qint32 Utvar(const QString& nazev, quint16 zeme)
    {
        if (spravce == 0) {
            CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
            novy.bezSestav = true;
            novy.firma = kFirma;
            novy.jmeno = QStringLiteral("Správce");
            novy.funkce = 0x07;
            spravce = data.InsertUzivatel(novy);
        }
        CBoKUtvarWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_nazev = nazev;
        wiz.m_uzivatel = spravce;
        wiz.m_zeme = zeme;
        EXPECT_EQ(wiz.Validate(0), 0);
        EXPECT_EQ(wiz.Save(0), 0);
        return wiz.m_id;
    }

    // The lines as a Windows-1250 file with CR LF line ends; its path.
    QString Soubor(const QString& nazev, const QStringList& radky)
    {
        const QString cesta = slozka.file(nazev);
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
        QStringEncoder koder("windows-1250");
        for (const QString& radek : radky)
            soubor.write(koder.encode(radek + QStringLiteral("\r\n")));
        return cesta;
    }

    QStringList Radky(const QString& cesta)
    {
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        QStringDecoder dekoder("windows-1250");
        QString text = dekoder.decode(soubor.readAll());
        QStringList radky = text.split(QStringLiteral("\r\n"));
        if (!radky.isEmpty() && radky.last().isEmpty())
            radky.removeLast();
        return radky;
    }

    // The lines of an import log, which is written in UTF-8.
    QStringList LogRadky(const QString& cesta)
    {
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        return QString::fromUtf8(soubor.readAll())
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    StavProgramu casovyStav{&DataCelek(data)};
    TempFolder slozka;
    qint32 spravce = 0;
};
