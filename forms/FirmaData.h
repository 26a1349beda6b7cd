#pragma once

#include "common/CAoOrganAdresa.h"
#include "common/CAoUzivCiselnik.h"
#include "common/CBoVector.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <optional>

class CAoBankSpojeni;
class CAoOrganizace;
class CAoPojistitelS;
class CAoStavMessageList;
class CAoFiltrMedia;
class CAoFiltrPMedia;
class CAoMediaStore;
class CBoFormKontext;
class CListRowSink;
class QDate;

// What the windows show of the open firm's data set and the few writes they start, read
// through the data services of the form context a window hands, so that no window reaches into
// the data layer. Without an open firm every read gives nothing and every write does nothing.
namespace FirmaData {

// Fills the list with the firm's organisations of kind `druh`, each row with the image of its
// kind (-1 none); the rows filled.
int NaplnitOrganizace(const CBoFormKontext& kontext, CListRowSink& radky,
                      const std::map<quint8, int>& obrazky, quint8 druh);
// The organisation with its address as the data set keeps them (empty when unknown).
CAoOrganAdresa OrganAdresa(const CBoFormKontext& kontext, qint32 org);
// The organisation, its address on one line and its bank connection; false when it is not
// stored. `banka` stays empty without a connection.
bool NacistOrganizaci(const CBoFormKontext& kontext, qint32 org, CAoOrganizace& organizace,
                      QString& adresa, CAoBankSpojeni& banka, bool& maBanku);
// The firm's first organisation of the kind; 0 none.
qint32 OrganizaceDruhu(const CBoFormKontext& kontext, quint8 druh);

// An insurer registration of the open employee as its lists name it: "[" + its country + "] "
// and its organisation's name.
QString NazevPojistitele(const CBoFormKontext& kontext, const CAoPojistitelS& pojistitel);
// The organisation's address on one line with its country unless none is entered; empty for
// id 0.
QString AdresaOrganizaceSeStatem(const CBoFormKontext& kontext, qint32 org);

// The text of a user code-list item; empty when unknown.
QString TextCiselniku(const CBoFormKontext& kontext, quint16 kod);
// The items of user code list `druh` as the data set keeps them.
CAoUzivCiselnikList PolozkyCiselniku(const CBoFormKontext& kontext, quint8 druh);
// Whether no record refers to the item.
bool JeCiselnikVolny(const CBoFormKontext& kontext, quint16 kod);

// The firm's state messages, and the list rows of them.
void NacistZpravy(const CBoFormKontext& kontext, CAoStavMessageList& zpravy);
void NaplnitZpravy(const CBoFormKontext& kontext, const CAoStavMessageList& zpravy,
                   CListRowSink& radky, int obrazekAktivni, int obrazekNeaktivni);
// The active messages of the firm valid on the day, in number order.
void NacistZpravyDne(const CBoFormKontext& kontext, const QDate& den, CAoStavMessageList& zpravy);

// Runs `zapis` with the store of the media tables in one transaction of the period state: all
// or nothing. The text of the database's refusal, nothing when it was saved.
std::optional<QString> UlozitMedia(const CBoFormKontext& kontext,
                                   const std::function<void(CAoMediaStore&)>& zapis);
// The stored filters of a collecting medium and of a payment medium.
void NacistFiltry(const CBoFormKontext& kontext, qint32 medium, CBoVector<CAoFiltrMedia>& filtry);
void NacistFiltry(const CBoFormKontext& kontext, qint32 medium, CBoVector<CAoFiltrPMedia>& filtry);
// The kind of the collecting medium; 0 when it is not stored.
int DruhSbernehoMedia(const CBoFormKontext& kontext, qint32 medium);

} // namespace FirmaData
