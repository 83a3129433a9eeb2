#pragma once
// A focus group: the selectable buttons of which one item is selected at a
// time, as a list, a matrix or a three-level matrix, with the flag raised
// whenever a selection changes. Members are handles: a destroyed button reads
// as null and is passed over.
//
// A group is built once and replaced, not edited, when its page rebuilds its
// cells: the matrices cache their flat list on its first use.

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/Object.hpp"

namespace shell {

class SelectableButton;

class SelectableButtonGroup {
public:
    virtual ~SelectableButtonGroup() = default;
    // A selection changed since the flag was last cleared; read and clear it
    // through SelectableButtonGroups::focusIsChanged.
    virtual bool focusChangedFlag() const = 0;
    virtual void setFocusChangedFlag(bool changed) = 0;
    // Every member, in group order.
    virtual const std::vector<platform::Ref<SelectableButton>>& asList() = 0;
};

class SelectableButtonList : public SelectableButtonGroup {
public:
    std::vector<platform::Ref<SelectableButton>> buttons;

    explicit SelectableButtonList(std::vector<platform::Ref<SelectableButton>> buttons)
        : buttons(std::move(buttons)) {}
    explicit SelectableButtonList(const std::vector<SelectableButton*>& buttons);

    bool focusChangedFlag() const override { return focusChanged_; }
    void setFocusChangedFlag(bool changed) override { focusChanged_ = changed; }
    const std::vector<platform::Ref<SelectableButton>>& asList() override { return buttons; }
    // The first touched member; -1 when none.
    int focusedIndex() const;

private:
    bool focusChanged_ = false;
};

class SelectableButtonMatrix : public SelectableButtonGroup {
public:
    using Row = std::vector<platform::Ref<SelectableButton>>;
    std::vector<Row> rows;

    explicit SelectableButtonMatrix(std::vector<Row> rows) : rows(std::move(rows)) {}
    explicit SelectableButtonMatrix(const std::vector<std::vector<SelectableButton*>>& rows);

    bool focusChangedFlag() const override { return focusChanged_; }
    void setFocusChangedFlag(bool changed) override { focusChanged_ = changed; }
    // The rows flattened row by row on the first call, the same list after.
    const std::vector<platform::Ref<SelectableButton>>& asList() override;
    // (row, column) of the first touched member, rows in order and each
    // row's columns in order; (-1, -1) when none.
    std::pair<int, int> focusedIndices() const;

private:
    bool focusChanged_ = false;
    std::vector<platform::Ref<SelectableButton>> _asList;
    bool flattened_ = false;
};

class SelectableButtonMatrix3 : public SelectableButtonGroup {
public:
    using Row = std::vector<platform::Ref<SelectableButton>>;
    std::vector<std::vector<Row>> cells;

    explicit SelectableButtonMatrix3(std::vector<std::vector<Row>> cells) : cells(std::move(cells)) {}

    bool focusChangedFlag() const override { return focusChanged_; }
    void setFocusChangedFlag(bool changed) override { focusChanged_ = changed; }
    // Flattened over both levels on the first call, the same list after.
    const std::vector<platform::Ref<SelectableButton>>& asList() override;
    // (i, j, k) of the first touched member in that order; (-1, -1, -1) when none.
    std::tuple<int, int, int> focusedIndices() const;

private:
    bool focusChanged_ = false;
    std::vector<platform::Ref<SelectableButton>> _asList;
    bool flattened_ = false;
};

}  // namespace shell
