#pragma once

#include "TextAdvances.h"

#include <QStringView>

#include <cmath>
#include <vector>

// The first pass of fitting a long result list's columns: every cell's width summed from the
// font's tables, keeping only the cells that may be the widest.

// Up to this many rows the view's own sizing measures every cell of a column (its
// resizeContentsPrecision), and no survey is made.
constexpr int MeasuredUpTo = 1000;

// The first pass over a column's cells whose widths sum. Of these, the one whose text has the
// greatest least width is the top; a cell is kept as a candidate only while its text's largest
// width could still round above the top's least width, since only such a cell may be drawn
// wider than the top (see the second pass of the fit). Cells are offered in runs of rows that
// sum alike: one row, or every row number of one digit count.
struct Survey
{
    struct Candidate
    {
        int first;
        int last;
        double most;
    };
    int topRow = -1;
    double topLeast = 0;
    double topLeastRounded = 0;
    std::vector<Candidate> candidates;

    void offer(int first, int last, const TextAdvances::Width& w)
    {
        const double least = w.estimate - w.slack;
        const double most = w.estimate + w.slack;
        if (topRow < 0 || least > topLeast)
            setTop(first, least);
        // ceil(most) > topLeastRounded, an integer, exactly when most is.
        if (most > topLeastRounded)
            candidates.push_back({first, last, most});
    }

    // Takes in the findings of another part of the rows. Each part kept its candidates against
    // a top no greater than the joint one, so together they keep every cell the joint top keeps.
    void merge(Survey&& other)
    {
        if (other.topRow >= 0 && (topRow < 0 || other.topLeast > topLeast ||
                                  (other.topLeast == topLeast && other.topRow < topRow)))
            setTop(other.topRow, other.topLeast);
        candidates.insert(candidates.end(), other.candidates.begin(), other.candidates.end());
    }

private:
    void setTop(int row, double least)
    {
        topRow = row;
        topLeast = least;
        topLeastRounded = std::ceil(least);
    }
};

// The first pass over every group column of a result list (the match's and each group's).
struct GroupSurveys
{
    std::vector<Survey> surveys;         // per group
    std::vector<std::vector<int>> later; // per group: rows whose sums need something measured

    explicit GroupSurveys(int groups = 0) : surveys(groups), later(groups) {}
};

// Sums the cells of group `group` in rows first..last-1 from `tables`; the rows they cannot
// tell (not yet asked, or not summable) go to `later`. `cell(row, group)` is a cell's text.
template <class Cell>
void surveyGroupRows(const Cell& cell, int group, const TextAdvances::Snapshot& tables, int first, int last,
                     Survey& survey, std::vector<int>& later)
{
    for (int row = first; row < last; ++row) {
        const TextAdvances::Width w = tables.oneLineAsked(cell(row, group));
        if (w.asked && w.known)
            survey.offer(row, row, w);
        else
            later.push_back(row);
    }
}
