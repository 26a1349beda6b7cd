#pragma once

#include "export/text/CBoSestOpisMedia.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

class CBoSestavyTovarna;
class CDBSestavy;

// The printed transcript of a payment medium in the central bank's FS2 layout: the records
// of the whole medium in nine fixed columns under a heading with the hand-over date and the
// client number, ended by lines for the signature and the stamp. The records come from the
// FS2 writer run without writing anything.
class CBoSestOpisCNBFS2 : public CBoSestOpisMedia
{
public:
    CBoSestOpisCNBFS2(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                      QString exportAdresar = {});

    int BuildPages() override;

    // Lays out the record lines under a heading of this hand-over date and client number.
    int BuildPages(const QStringList& radky, const QString& predani, const QString& klient);

protected:
    void NextRadek();
    void NewStrana();
    void DrawRadek(const QString& radek);
    void DrawPodpisy();
    // The firm's own account as the heading's client number.
    QString cisloKomitenta() const;
    // The hand-over date as the heading shows it ("%d/%m/%y").
    static QString formatPredani(const COleDateTime& datum);

    QStringList m_radky;
    QString m_predani;
    QString m_klient;
    // The clearing-file transcript: the client's name in the heading and, after each data
    // file, its cover sheet on bare pages.
    QString m_nazevKlienta;
    bool m_sNazvem = false;
    bool m_pruvodka = false;
    int m_nadpisy;
    std::array<int, 9> m_x;
};

// The printed transcript of a payment medium in the central bank's clearing (KPC) layout:
// per data file its records, numbered from 0000, in the nine columns under the heading with
// the client's name, the signature lines, and then the data file's cover sheet as the writer
// composed it on pages without a heading.
class CBoSestOpisCNB : public CBoSestOpisCNBFS2
{
public:
    CBoSestOpisCNB(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                   QString exportAdresar = {});

    int BuildPages() override;

    // Lays out the data files given as their record and cover-sheet lines.
    int BuildPages(const std::vector<std::pair<QStringList, QStringList>>& soubory,
                   const QString& predani, const QString& klient, const QString& nazevKlienta);
};

// Makes the FS2 and the clearing-file transcripts for the report definitions the factory
// resolves to them.
void RegisterSestavyOpisuCNB(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                             const QString& exportAdresar);
