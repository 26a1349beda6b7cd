#pragma once

#include "common/CAoUcetniMedium.h"
#include "export/text/CBoSestOpisMedia.h"

#include <QString>
#include <QStringList>

class CBoSestavyTovarna;
class CDBSestavy;

// The printed transcript of an accounting medium: the header record's fields as labelled
// lines, then from a new page one row per posting in the columns of the medium's posting
// layout. The lines come from the accounting-medium writer run without writing anything.
class CBoSestOpisUM : public CBoSestOpisMedia
{
public:
    CBoSestOpisUM(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                  QString exportAdresar = {});

    int BuildPages() override;

    const CAoUcetniMedium& GetMedium() const { return m_medium; }

    // Lays out transcript lines as the writer gives them.
    int BuildPages(const QStringList& radky, int sirkaPopisu);

protected:
    int NadpisStrany() const override;

private:
    void DrawPopis(const QString& radek);

    CAoUcetniMedium m_medium;
    QStringList m_radky;
    int m_sirkaPopisu = 0;
};

// Makes the accounting-medium transcript for the report definitions the factory resolves to it.
void RegisterSestavyOpisuUM(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                            const QString& exportAdresar);
