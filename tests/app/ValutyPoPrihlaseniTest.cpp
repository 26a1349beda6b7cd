// The firm's currencies and countries after a login: the clerk finds what an earlier session
// stored, a new currency takes the next number and the rate file lists them all.

#include "LoginFormTestSupport.h"
#include "UrednikTest.h"
#include "app/CAoZulRegData.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpasCommandLineInfo.h"
#include "common/CAoObdobi.h"
#include "forms/CBoKValutaWiz.h"
#include "forms/CBoKZemeWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "views/CUiPValutyView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

const CAoObdobi kLeden(1, 2010);

class ValutyPoPrihlaseniTest : public UrednikTest
{
protected:
    // The currency saved through its form's controller for January; its number.
    static quint16 ulozitValutu(const QString& kod, const QString& nazev, double kurz)
    {
        CBoKValutaWiz wiz(nullptr, 0, CAoParamDDX());
        wiz.m_obdobi = kLeden;
        wiz.m_kod = kod;
        wiz.m_nazev = nazev;
        wiz.m_kurz = kurz;
        EXPECT_EQ(wiz.Validate(0), 0) << kod.toStdString();
        EXPECT_EQ(wiz.Save(0), 0) << kod.toStdString();
        return wiz.m_cislo;
    }

    // The program closed and started again, the head logging in as before.
    void prihlasitZnovu()
    {
        m_ruce.reset();
        m_instance.reset();
        CZulpasCommandLineInfo radek;
        radek.ParseArguments({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                              QStringLiteral("/data"), QStringLiteral("DATA_START")});
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
        auto clerk = std::make_unique<LoginFormClerk>(QStringLiteral("tajne"));
        ASSERT_TRUE(m_instance->Init(radek, m_folder.path()));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(CBoCasovyStav::GetFirmaId(), m_firma);
        m_ruce = std::make_unique<urednik::Ruce>(urednik::Ruce::Volby{});
    }
};

// A currency and a country stored in one session are there after the next login: the
// country's form shows its name, a new currency and a new country get number 2 and are stored
// without a database fault, and the rate file of January lists both currencies.
TEST_F(ValutyPoPrihlaseniTest, TheFirmsCurrenciesAreThereAfterALogin)
{
    ASSERT_EQ(ulozitValutu(QStringLiteral("EUR"), QStringLiteral("euro"), 25.5), 1);
    CBoKZemeWiz zeme(nullptr, 0, CAoParamDDX());
    zeme.m_obdobi = kLeden;
    zeme.m_nazev = QStringLiteral("Německo");
    zeme.m_mesto = QStringLiteral("Berlín");
    zeme.m_valuta = 1;
    zeme.m_koef = 1.25;
    zeme.m_relace = 0.05;
    ASSERT_EQ(zeme.Validate(0), 0);
    ASSERT_EQ(zeme.Save(0), 0);
    ASSERT_EQ(zeme.m_cislo, 1);

    // The rate file goes to the data set's archive folder.
    const QString archiv = m_folder.file(QStringLiteral("archiv"));
    ASSERT_TRUE(QDir().mkpath(archiv));
    {
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("DATA_START"));
        ASSERT_TRUE(reg.Load());
        reg.SetDatabaseArchiv(archiv);
        ASSERT_TRUE(reg.Save(true));
    }
    ASSERT_NO_FATAL_FAILURE(prihlasitZnovu());

    QString zkratka;
    QString nazev;
    EXPECT_TRUE(CBoCasovyStav::GetValutyStav().GetValutaText(1, zkratka, nazev));
    EXPECT_EQ(zkratka + u'|' + nazev, QStringLiteral("EUR|euro"));
    CBoKZemeWiz stara(nullptr, 0, CAoParamDDX());
    stara.LoadZeme(1, kLeden);
    EXPECT_EQ(stara.m_nazev, QStringLiteral("Německo"));
    EXPECT_EQ(stara.m_mesto, QStringLiteral("Berlín"));
    EXPECT_EQ(stara.m_valuta, 1);
    EXPECT_EQ(stara.Validate(0), 0);

    EXPECT_EQ(ulozitValutu(QStringLiteral("USD"), QStringLiteral("dolar"), 18.25), 2);
    CBoKZemeWiz nova(nullptr, 0, CAoParamDDX());
    nova.m_obdobi = kLeden;
    nova.m_nazev = QStringLiteral("Spojené státy");
    nova.m_mesto = QStringLiteral("Washington");
    nova.m_valuta = 2;
    EXPECT_EQ(nova.Validate(0), 0);
    EXPECT_EQ(nova.Save(0), 0);
    EXPECT_EQ(nova.m_cislo, 2);
    EXPECT_TRUE(m_handler.errors.isEmpty());

    // The clerk shows the currency list and exports the month's rates.
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiPValutyView::kViewValuty));
    auto* seznam = dynamic_cast<CUiPValutyView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    EXPECT_EQ(seznam->topLevelItemCount(), 2);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiPValutyView::kCmdExportKurzu));
    vyckat([this] { return !m_ruce->zpravy.isEmpty(); });
    const QString cesta = QDir(archiv).filePath(QStringLiteral("KV012010.TXT"));
    EXPECT_EQ(m_ruce->zpravy,
              QStringList{QStringLiteral("Valutové kurzy byly exportovány do souboru:\n") + cesta});
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << cesta.toStdString();
    // Each line: the record kind, the month's last day, the name, the pieces (10 to the
    // power 0), the code and the rate in millionths of a crown.
    EXPECT_EQ(
        QString::fromLatin1(soubor.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
        QStringList({QStringLiteral("@231|20100131||euro|1|EUR|25500000|"),
                     QStringLiteral("@231|20100131||dolar|1|USD|18250000|")}));
}

} // namespace
