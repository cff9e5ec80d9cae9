// Doubly linked lists of the editors' records: every record has the links vorgaenger and
// nachfolger, and its list a first and a last record.
#ifndef NCHW_LIST_H
#define NCHW_LIST_H

template <typename Node>
void Link_Last(Node* node, Node*& first, Node*& last)
{
    node->vorgaenger = last;
    node->nachfolger = nullptr;
    if (last)
        last->nachfolger = node;
    else
        first = node;
    last = node;
}

template <typename Node>
void Link_First(Node* node, Node*& first, Node*& last)
{
    node->vorgaenger = nullptr;
    node->nachfolger = first;
    if (first)
        first->vorgaenger = node;
    else
        last = node;
    first = node;
}

template <typename Node>
void Unlink(Node* node, Node*& first, Node*& last)
{
    if (node->vorgaenger)
        node->vorgaenger->nachfolger = node->nachfolger;
    else if (first == node)
        first = node->nachfolger;
    if (node->nachfolger)
        node->nachfolger->vorgaenger = node->vorgaenger;
    else if (last == node)
        last = node->vorgaenger;
    node->vorgaenger = node->nachfolger = nullptr;
}

#endif
