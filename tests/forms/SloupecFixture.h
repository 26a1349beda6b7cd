#pragma once

#include "NastavFirmaFixture.h"
#include "common/CAoUSestSloupec.h"
#include "common/CBoVector.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

// A firm made by the new-firm set-up with its wage-component catalogue loaded and two user
// labels, for the column buffer, the column controllers and the column sheet.
class SloupecTest : public NastavFirmaTest
{
protected:
    // Report value "Číslo řádku": a whole number of the group "Firma".
    static constexpr qint32 kCisloRadku = 12193;
    // Report value "Výpočet dle kódu [Kč]" of an employee: needs a wage-component code.
    static constexpr qint32 kVypocetKc = 12203;

    void SetUp() override
    {
        NastavFirmaTest::SetUp();
        nactiKatalog();
        Ulozit([&] {
            premie = data.InsertNavestiUziv(firma, QStringLiteral("Prémie celkem"), {}, false);
            nahrady = data.InsertNavestiUziv(firma, QStringLiteral("Náhrady celkem"), {}, false);
        });
    }

    // A column of the value "Číslo řádku" with the heading and the order number.
    static CAoUSestSloupec sloupec(quint8 poradi, const QString& nadpis,
                                   qint32 navesti = kCisloRadku)
    {
        return CAoUSestSloupec(2, 0x10, 0, navesti, poradi, 20, 0, nadpis, {}, 0, 0, 0, {}, {});
    }
    // Columns with these headings, numbered 1..N.
    static CBoVector<CAoUSestSloupec> sloupce(std::initializer_list<const char*> nadpisy)
    {
        CBoVector<CAoUSestSloupec> v;
        quint8 poradi = 0;
        for (const char* nadpis : nadpisy)
            v.Add(sloupec(++poradi, QString::fromUtf8(nadpis)));
        return v;
    }
    // The Czech name of a component of the firm.
    QString nazevSlozky(quint16 kod)
    {
        return Value(QStringLiteral("SELECT nazev FROM POPIS_SLOZKA_T WHERE psloz_kod = %1 AND "
                                    "jazyk = 1")
                         .arg(kod))
            .toString();
    }
    // One column of "Výpočet dle kódu [Kč]" refined by the component, order 1.
    static CBoVector<CAoUSestSloupec> sloupecSlozky(quint16 kod)
    {
        CBoVector<CAoUSestSloupec> v;
        v.Add(CAoUSestSloupec(5, 0x10, qint16(kod), kVypocetKc, 1, 20, 0, {}, {}, 0, 0, 0, {}, {}));
        return v;
    }
    // "heading:order" of every column in vector order.
    static QStringList poradi(const CBoVector<CAoUSestSloupec>& v)
    {
        QStringList vysledek;
        for (const CAoUSestSloupec& s : v)
            vysledek << s.text_nadpisu + u':' + QString::number(s.poradi);
        return vysledek;
    }

    qint16 premie = 0;
    qint16 nahrady = 0;
};
