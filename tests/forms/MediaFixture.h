#pragma once

#include "db/CDaoZulpasDataCasti.h"
#include "db/MediaTestSupport.h"
#include "forms/CBoKSmediaWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

// A data set with users of firm 1, the firm chosen in the program's time state.
class MediaFirmaTest : public MediaTest
{
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        addUsers();
        casovyStav.SetFirma(1, 0);
    }

    StavProgramu casovyStav{&DataCelek(data)};
};

// A medium page driven as the clerk does: its fields found by id and typed into.
class MediaFrmTest : public MediaFirmaTest
{
protected:
    template <class T> static T* prvek(QWidget* view, int id)
    {
        return qobject_cast<T*>(GetDlgItem(view, id));
    }

    // The text typed over the field's content, then Tab to leave it.
    static void napsat(QWidget* view, int id, const QString& text)
    {
        auto* edit = prvek<QLineEdit>(view, id);
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
};

// A collecting medium of kind 1 that passes every check can be made.
class SmediaFirmaTest : public MediaFirmaTest
{
protected:
    // 2000145399/0800 is a valid account (weighted sum 121 = 11 x 11).
    static void platny(CBoKSmediaWiz& wiz)
    {
        wiz.InitNew(1);
        CAoSberneMedium& m = wiz.m_medium;
        m.nazev = "SPORITELNA";
        m.exp_cesta = "/tmp/cs";
        m.soub_txt1 = "CS";
        m.soubor1 = "TXT";
        m.nazev_klienta = "Firma";
        m.cislo_klienta = "123";
        wiz.GetUcet(CBoKSmediaWiz::kSberny).ucet = "2000145399";
        wiz.GetUcet(CBoKSmediaWiz::kSberny).ustav = "0800";
    }
};
