#pragma once

// The parameter lists in a window: a host that plays the main window's part (the active view,
// the record locators, the command routing to the list, the refresh, the import file choice and
// the recomputations it counts), and answers to the modal windows the lists open, given in the
// order they are expected.

#include "ParamFixture.h"
#include "payroll/core/CBoUzivatel.h"
#include "ui/CZulpasListHost.h"
#include "views/CUiParamSeznam.h"
#include "views/IParamSeznamDokument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

class ParamOknoLocator : public CZulpasListLocator
{
public:
    qint32 GetLookForId() const override { return id; }
    qint32 id = 0;
};

class ParamOknoHost : public CZulpasListHost, public IParamSeznamDokument
{
public:
    int GetActiveView() const override { return viewId; }
    const CZulpasListLocator* GetLookForItem(int view) const override
    {
        const auto it = locators.constFind(view);
        return it == locators.constEnd() ? nullptr : &it.value();
    }
    int GetColumnWidth(int, int) const override { return -1; }
    // Distinct indexes, so that a list shows which icon it asked for.
    int GetImageIndex(int resourceId) const override { return resourceId - 400; }
    void ExecuteCommand(int commandId) override
    {
        if (seznam)
            seznam->OnCommand(commandId);
    }

    void UpdateAllViews() override
    {
        ++obnoveni;
        if (seznam)
            seznam->OnUpdate();
    }
    void SetLookForId(int view, qint32 id) override { locators[view].id = id; }
    void SetLookForText(int view, const QString&, qint32 id) override { locators[view].id = id; }
    int GetInsertAccess() const override { return pristup; }
    int GetEditAccess() const override { return pristup; }
    int GetDeleteAccess() const override { return pristup; }
    int GetKonfigPristup() const override { return konfigPristup; }
    void SetGroupParam(int groupId, qint16 param) override { skupiny[groupId] = param; }
    void ResetAcceptedWarnings() override { ++resetyVarovani; }
    std::optional<ImportVolba> VybratImportPruvodcem(QWidget*, int druh) override
    {
        resetyPredPruvodcem = resetyVarovani;
        ++pruvodcu;
        druhyPruvodce.push_back(druh);
        return volba;
    }
    QString GetArchivSlozka() const override { return archiv; }
    void ComputePracovnici(int flag) override { prepocty.push_back(flag); }
    bool ComputePracovniciZmena(const CAoObdobi& od) override
    {
        prepoctyZmeny.push_back(od);
        return !zmenaZrusena;
    }
    void ReloadFirma() override { ++nacteniFirmy; }

    CUiParamSeznam* seznam = nullptr;
    int viewId = 0;
    QHash<int, ParamOknoLocator> locators;
    int pristup = 0;
    int konfigPristup = 0;
    QHash<int, qint16> skupiny;
    std::optional<ImportVolba> volba;
    // How often the file was asked for in the import wizard, and of which kinds the wizards
    // were.
    int pruvodcu = 0;
    // How often the engine's accepted warnings were emptied, in all and before the last wizard.
    int resetyVarovani = 0;
    int resetyPredPruvodcem = 0;
    std::vector<int> druhyPruvodce;
    QString archiv;
    int obnoveni = 0;
    int nacteniFirmy = 0;
    std::vector<int> prepocty;
    std::vector<CAoObdobi> prepoctyZmeny;
    // The clerk cancels the recomputation of a change (the walk has told him what it kept).
    bool zmenaZrusena = false;
};

class ParamOknoTest : public ParamTest
{
protected:
    void SetUp() override
    {
        ParamTest::SetUp();
        // Rights to change the firm's tables.
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(0x07);
        connect();
    }

    void TearDown() override
    {
        casovac.stop();
        EXPECT_TRUE(odpovedi.empty()) << "a modal window that was expected did not open";
        ParamTest::TearDown();
    }

    // The next modal window: a message box answered with the button, its text kept in `zpravy`.
    void Odpovedet(QMessageBox::StandardButton tlacitko)
    {
        odpovedi.push_back([this, tlacitko](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            if (!box)
                return false;
            zpravy << box->text();
            box->button(tlacitko)->click();
            return true;
        });
    }
    // The next modal window handled by the function (a form): it returns true when done.
    void Obslouzit(std::function<bool(QWidget*)> obsluha)
    {
        odpovedi.push_back(std::move(obsluha));
    }

    void Zobrazit(CUiParamSeznam& seznam, int viewId)
    {
        host.seznam = &seznam;
        host.viewId = viewId;
        seznam.resize(900, 300);
        seznam.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&seznam));
        seznam.OnInitialUpdate();
    }

    void Snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }

    // Clicks the row's first cell.
    void Kliknout(QTreeWidget& seznam, int radek, bool dvakrat = false)
    {
        const QRect rect = seznam.visualItemRect(seznam.topLevelItem(radek));
        QWidget* plocha = seznam.viewport();
        if (dvakrat)
            QTest::mouseDClick(plocha, Qt::LeftButton, {}, rect.center());
        else
            QTest::mouseClick(plocha, Qt::LeftButton, {}, rect.center());
    }

    ParamOknoHost host;
    std::deque<std::function<bool(QWidget*)>> odpovedi;
    QStringList zpravy;

private:
    void connect()
    {
        casovac.setInterval(10);
        QObject::connect(&casovac, &QTimer::timeout, [this] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno || odpovedi.empty() || !okno->isVisible())
                return;
            auto obsluha = std::move(odpovedi.front());
            odpovedi.pop_front();
            if (!obsluha(okno)) {
                auto* box = qobject_cast<QMessageBox*>(okno);
                ADD_FAILURE() << "unexpected modal window " << okno->metaObject()->className()
                              << " " << (box ? box->text().toStdString() : std::string());
                // Closed, so that the test goes on to report.
                if (box)
                    box->reject();
            }
        });
        casovac.start();
    }

    QTimer casovac;
};
