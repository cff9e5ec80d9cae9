// In-place sorts of the action, load-case and imperfection lists of the actions editor by number.
#include "nachweise/actions/einwirk_sort.h"

#include "nachweise/actions/einwirk.h"

namespace {

// Exchanges the places of p and s (p before s) in the list.
template <typename Node>
void Exchange(Node*& first, Node*& last, Node* p, Node* s)
{
    Node* before_p = p->vorgaenger;
    Node* after_s = s->nachfolger;
    if (p->nachfolger == s) {
        s->vorgaenger = before_p;
        s->nachfolger = p;
        p->vorgaenger = s;
        p->nachfolger = after_s;
    } else {
        Node* after_p = p->nachfolger;
        Node* before_s = s->vorgaenger;
        s->vorgaenger = before_p;
        s->nachfolger = after_p;
        after_p->vorgaenger = s;
        p->vorgaenger = before_s;
        p->nachfolger = after_s;
        before_s->nachfolger = p;
    }
    (before_p ? before_p->nachfolger : first) = s;
    (after_s ? after_s->vorgaenger : last) = p;
}

// Exchange with restart: the first later node with a smaller number than p takes p's place,
// and the walk starts again at the head.
template <typename Node>
void Sort_By_Number(Node*& first, Node*& last)
{
    Node* p = first;
    while (p) {
        Node* s = p->nachfolger;
        while (s && s->nummer >= p->nummer) s = s->nachfolger;
        if (s) {
            Exchange(first, last, p, s);
            p = first;
        } else {
            p = p->nachfolger;
        }
    }
}

}  // namespace

void Sort_Einwirkungen_Nach_Nummer(void)
{
    Sort_By_Number(EinwirkungsListen.einwirkungErster, EinwirkungsListen.einwirkungLetzter);
}

void Sort_Lastfaelle_Nach_Nummer(void)
{
    Sort_By_Number(EinwirkungsListen.lastfallErster, EinwirkungsListen.lastfallLetzter);
}

void Sort_Imperfektionen_Nach_Nummer(void)
{
    Sort_By_Number(EinwirkungsListen.imperfektionErster, EinwirkungsListen.imperfektionLetzter);
}
