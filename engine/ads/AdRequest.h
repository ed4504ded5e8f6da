#pragma once
// What an advert load asks the network for: test devices, keywords, the
// audience and extra key/value pairs. Built afresh for every load.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AdGender { Unknown, Male, Female };

struct AdDate {
    int year = 0, month = 0, day = 0;
    bool operator==(const AdDate&) const = default;
};

struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    AdGender gender = AdGender::Unknown;
    std::optional<AdDate> birthday;
    std::optional<bool> childDirected;  // unset: the network's own default
    std::vector<std::pair<std::string, std::string>> extras;

    class Builder;
};

// Chains the settings of a request in the order they are given.
class AdRequest::Builder {
public:
    Builder& AddTestDevice(std::string device) {
        request_.testDevices.push_back(std::move(device));
        return *this;
    }
    Builder& AddKeyword(std::string keyword) {
        request_.keywords.push_back(std::move(keyword));
        return *this;
    }
    Builder& SetGender(AdGender gender) {
        request_.gender = gender;
        return *this;
    }
    Builder& SetBirthday(AdDate date) {
        request_.birthday = date;
        return *this;
    }
    Builder& TagForChildDirectedTreatment(bool tagged) {
        request_.childDirected = tagged;
        return *this;
    }
    Builder& AddExtra(std::string key, std::string value) {
        request_.extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

}  // namespace engine
