#pragma once

#include "common/CAoFiltrMedia.h"
#include "reports/CAoVycet.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QStringList>
#include <map>

class CDaoZulpasDataMedia;

// The printed payout list (report kinds 16 and 20, and 21 for the extraordinary advances):
// per group of employees the rows with personal number, name, group, amount and a line for the
// payee's signature, closed by the signatures of those who paid out, checked, received and
// prepared the list and by the count of banknotes and coins the group needs; the list ends
// with the count for all groups.
class CBoSestVyplListina : public CBoSestava
{
public:
    // Option bits of the print word.
    static constexpr quint16 kBezCastky = 0x100;
    static constexpr quint16 kBezRadku = 0x200;
    static constexpr quint16 kBezBloku = 0x400;
    static constexpr quint16 kMezera = 0x800;
    // Lines of a page: 0 to 49, 5 mm apart.
    static constexpr int kRadkuNaStranu = 49;

    CBoSestVyplListina(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;
    // A list without rows: the month pays nobody in cash.
    QString GetDuvodBezStran() const override;

    // The group texts of a row by the group kind: the page title, the group column, the
    // summary label and the receipt caption.
    struct TextySkupiny
    {
        QString titul;
        QString sloupec;
        QString souhrn;
        QString prevzal;
    };
    TextySkupiny GetTextySkupiny(const QStringList& radek) const;
    // The label of the group column and the page title ("Útvar - " ...), empty for other kinds.
    QString GetPopisekSkupiny(bool vzdy) const;

protected:
    void novaStrana();
    void hlavickaStrany(const QString& titul, bool datum, bool castka);
    void radekPracovnika(const QStringList& radek, bool datum, bool castka);
    void podpisy(const QString& prevzal);
    // The font of a signature caption in its room: the small one, or its narrow face where
    // the caption would run out of the room. The pages are laid out before the printer's
    // painter exists, so the captions are measured on a page of the printer's fineness.
    quint16 pismoPopisku(const QString& text, int misto);
    void vycetka(const CAoVycet& vycet, const QString& popisek, const QString& mena);
    // Whether a filter rule of a cash medium takes the group: its amounts stay out of the
    // count for the whole list.
    bool IsSkupinaVeFiltru(qint32 skupina) const;
    QString kodSkupiny(qint32 skupina) const;
    QString textSkupiny(qint32 skupina) const;

    CDBSestavy* m_sestavy = nullptr;
    CDaoZulpasDataMedia* m_data = nullptr;
    CAoVycet m_vycetListiny;
    std::map<qint32, CAoFiltrMedia> m_filtry;
    int m_radek = 0;
    bool m_bezVyplat = false;
    std::map<QString, quint16> m_pismaPopisku;
};
