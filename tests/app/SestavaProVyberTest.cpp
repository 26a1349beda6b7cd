// A report created for the selected employees describes its data by the employee
// pre-selection the clerk set: the firm "Pila" of the three employees, the pre-selection of the
// surnames beginning with "Ab" (Absolon, 101) set through the document's pre-selection, the
// recapitulation by employees created from the report list through the main window.

#include "TriPracovniciFixture.h"
#include "VyberSestav.h"
#include "app/CAoPracVyberFiltr.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasDataZaklad.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr int kSestavyProVyber = 44146;
constexpr quint16 kRekapitulaceProVyber = 54;

class SestavaProVyberTest : public TriPracovniciTest
{
protected:
    // The descriptions of the data the runs stored for the firm.
    QStringList popisyDat()
    {
        CDaoODBCRecordset rs(&doc().GetData<CDaoZulpasDataZaklad>().GetDatabase());
        rs.OpenSQL(CDaoSqlText(
            QStringLiteral("SELECT vytvor_txt FROM SESTAVY_UDATA WHERE vytvor_txt IS NOT NULL AND "
                           "vytvor_txt <> '' ORDER BY kod_data")));
        QStringList v;
        for (; !rs.IsEOF(); rs.MoveNext())
            v << rs.GetFieldValue(0).toString();
        return v;
    }
};

} // namespace

// The pre-selection "Ab" keeps Absolon alone; the run for the selection (a period of 2009 and
// later: the pre-selection in its form for those years) describes its data by the
// pre-selection's condition with the typed surname's beginning in upper case and the wildcard
// after it: UPPER([prijmeni]) LIKE 'AB%'.
TEST_F(SestavaProVyberTest, TheRunForTheSelectionIsDescribedByThePreselection)
{
    doc().SetPredvyberDialog([](CAoPracVyberFiltr& f) {
        f.m_jmeno = QStringLiteral("Ab");
        return true;
    });
    ASSERT_TRUE(doc().Predvyber());
    ASSERT_EQ(vyber(), QStringList{QStringLiteral("101")});
    EXPECT_EQ(urednik::vytvoritRekapitulaci(m_instance->GetMainWindow(), kSestavyProVyber,
                                            kRekapitulaceProVyber,
                                            CUiVSestavView::kCmdVytvoritVyber,
                                            m_folder.file(QStringLiteral("rekap.XLS")), m_zpravy),
              QStringList{QStringLiteral("101")});
    EXPECT_EQ(popisyDat(), QStringList{QStringLiteral("UPPER([prijmeni]) LIKE 'AB%'")});
}
