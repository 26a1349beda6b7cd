#pragma once

#include "reports/CBoSestava.h"

#include <QString>
#include <QStringList>

class CBoSestavyTovarna;
class CDBSestavy;

// The printed transcript of a payment medium in the central bank's FS2 layout: the records
// of the whole medium in nine fixed columns under a heading with the hand-over date and the
// client number, ended by lines for the signature and the stamp. The records come from the
// FS2 writer run without writing anything.
class CBoSestOpisCNBFS2 : public CBoSestava
{
public:
    static constexpr int kFont = 2313;

    CBoSestOpisCNBFS2(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                      QString exportAdresar = {});

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;
    void SetupDC(CAoTiskInfo& info) override;

    // Lays out the record lines under a heading of this hand-over date and client number.
    int BuildPages(const QStringList& radky, const QString& predani, const QString& klient);

private:
    void NextRadek();
    void NewStrana();
    void DrawRadek(const QString& radek);
    void DrawPodpisy();
    int y() const { return -50 * m_radek; }

    CDBSestavy* m_sestavy = nullptr;
    QString m_exportAdresar;
    QStringList m_radky;
    QString m_predani;
    QString m_klient;
    int m_portrait = 1;
    int m_radkuNaStranu = 50;
    int m_pravyOkraj = 1830;
    int m_radek = 0;
};

// Makes the FS2 transcript for the report definitions the factory resolves to it.
void RegisterSestavyOpisuCNBFS2(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                                const QString& exportAdresar);
