/*
 * Compares the pairs touched in this step with those of the step before by set difference, then
 * keeps the new set for the next comparison.
 */
#include "engine/physics/contact_pairs.hpp"

#include <algorithm>
#include <iterator>

namespace engine {

void ContactPairs::end_step(std::vector<uint64_t>& began, std::vector<uint64_t>& ended) {
    // The set differences need both lists sorted and free of repeats. With 1, 2 before and 2, 3
    // now, 3 began and 1 ended.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    began.clear();
    ended.clear();
    std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(began));
    std::set_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                        std::back_inserter(ended));
    previous_.swap(current_);
    current_.clear();
}

void ContactPairs::forget(uint32_t id) {
    auto has = [id](uint64_t k) { return first(k) == id || second(k) == id; };
    // Removal keeps the remaining order, so the list stays sorted for end_step.
    previous_.erase(std::remove_if(previous_.begin(), previous_.end(), has), previous_.end());
    current_.erase(std::remove_if(current_.begin(), current_.end(), has), current_.end());
}

}  // namespace engine
