#pragma once
// Typed descriptions of the classes stored in object-graph files.
//
// Each C++ struct is described once: its class name as written in the file and
// its fields in declaration order. Writing and reading both use that table.
//
// Example, for a model header data/foo.hpp with
//     struct Jogador { int jogador_id = 0; std::string nome; };
//     struct Clube_Copa {
//         int clube_ID = 0;
//         float precisao_c = 0;
//         std::optional<std::string> apelido;                 // absent stays absent
//         std::shared_ptr<Escalacao> escalacao;               // class-typed field, may be null
//         std::vector<std::shared_ptr<Jogador>> elenco;       // List<Jogador>
//     };
// declare the descriptions where the structs are declared (or in a header next to them):
//     template <> const engine::nrbf::ClassDesc<Clube_Copa>& engine::nrbf::describe<Clube_Copa>();
// and define them once in a .cpp:
//     template <> const engine::nrbf::ClassDesc<Clube_Copa>& engine::nrbf::describe<Clube_Copa>() {
//         static const auto desc = engine::nrbf::ClassDesc<Clube_Copa>("Clube_Copa")
//             .field("clube_ID", &Clube_Copa::clube_ID)
//             .field("precisao_c", &Clube_Copa::precisao_c)
//             .field("apelido", &Clube_Copa::apelido)
//             .field("escalacao", &Clube_Copa::escalacao)
//             .field("elenco", &Clube_Copa::elenco);
//         return desc;
//     }
// Then engine::nrbf::write(club) and engine::nrbf::read<Clube_Copa>(bytes) (engine/nrbf/nrbf.hpp).
//
// Field types and how they are stored:
//   int                                   Int32
//   float                                 Single (bit-exact)
//   bool                                  Boolean
//   std::string                           String; a null in the file reads as ""
//   std::optional<std::string>            String; null and "" stay distinct
//   std::vector<int>                      Int32[]                 (.field(name, &T::m, as_list) for List<int>)
//   std::vector<std::string>              String[]; null elements read as ""   (as_list: List<string>)
//   std::vector<std::optional<std::string>> String[] with null elements kept   (as_list: List<string>)
//   std::vector<std::shared_ptr<U>>       List<U>; null elements kept
//   std::shared_ptr<U>                    U, may be null
// Wrapping an array or list type in std::optional makes it nullable: absent and
// empty then stay distinct. Without it a null array or list reads as empty.
// U must itself have a description. The same shared_ptr reached twice is written
// once and read back as one object.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::nrbf {

static_assert(sizeof(int) == 4, "int fields are stored as Int32");

template <class T>
class ClassDesc;

// The description of T. Declared here, specialised by the code that owns T.
template <class T>
const ClassDesc<T>& describe();

// Tag: store a std::vector<int> / std::vector<std::string> as a .NET List instead of an array.
struct AsList {};
inline constexpr AsList as_list{};

class ClassBase;

namespace detail {

enum class Shape : unsigned char {
    Int32,
    Float,
    Bool,
    String,       // std::string
    IntArray,     // std::vector<int>
    StringArray,  // std::vector<std::string> or std::vector<std::optional<std::string>>
    IntList,      // std::vector<int> as List<int>
    StringList,   // as StringArray, as List<string>
    ObjectList,   // std::vector<std::shared_ptr<U>> as List<U>
    Object,       // std::shared_ptr<U>
};

// One described field. The encoder and decoder work on the inner value (the
// value inside the std::optional when the field is nullable).
class FieldBase {
public:
    FieldBase(std::string name, Shape shape, bool nullable, bool nullable_elements, const ClassBase& (*target)(),
              std::ptrdiff_t offset)
        : name_(std::move(name)),
          shape_(shape),
          nullable_(nullable),
          nullable_elements_(nullable_elements),
          target_(target),
          offset_(offset) {}
    virtual ~FieldBase() = default;

    const std::string& name() const { return name_; }
    Shape shape() const { return shape_; }
    bool nullable() const { return nullable_; }                    // wrapped in std::optional
    bool nullable_elements() const { return nullable_elements_; }  // std::optional<std::string> elements
    // The description of U for Object and ObjectList fields, else nullptr.
    const ClassBase* target() const { return target_ ? &target_() : nullptr; }

    // The inner value of the field of `object`, or nullptr when the optional is empty.
    // A field that is not std::optional lies at a fixed offset in its object and is
    // reached without a virtual call: the writer and reader do this for every value.
    const void* get(const void* object) const {
        return nullable_ ? optional_get(object) : static_cast<const char*>(object) + offset_;
    }
    // Engages the optional if needed and returns the inner value.
    void* emplace(void* object) const {
        return nullable_ ? optional_emplace(object) : static_cast<char*>(object) + offset_;
    }
    // Sets a nullable field to empty (no-op for the others).
    virtual void reset(void* object) const = 0;

protected:
    virtual const void* optional_get(const void* object) const = 0;
    virtual void* optional_emplace(void* object) const = 0;

private:
    std::string name_;
    Shape shape_;
    bool nullable_;
    bool nullable_elements_;
    const ClassBase& (*target_)();
    std::ptrdiff_t offset_;  // of the member in its object (not used for std::optional members)
};

template <class M>
struct is_optional : std::false_type {
    using inner = M;
};
template <class M>
struct is_optional<std::optional<M>> : std::true_type {
    using inner = M;
};
template <class M>
struct is_shared : std::false_type {};
template <class U>
struct is_shared<std::shared_ptr<U>> : std::true_type {
    using element = U;
};
template <class M>
struct is_vector : std::false_type {};
template <class E>
struct is_vector<std::vector<E>> : std::true_type {
    using element = E;
};

template <class U>
const ClassBase& target_of() {
    return describe<U>();
}

// Shape of an inner field type, its element nullability and its class target.
template <class V, bool List>
struct Traits {
    static_assert(sizeof(V) == 0,
                  "unsupported field type: use int, float, bool, std::string, std::optional<std::string>, "
                  "std::vector<int>, std::vector<std::string>, std::vector<std::optional<std::string>>, "
                  "std::vector<std::shared_ptr<U>>, std::shared_ptr<U> (arrays and lists may be std::optional)");
};
template <>
struct Traits<int, false> {
    static constexpr Shape shape = Shape::Int32;
    static constexpr bool elements = false;
    static constexpr const ClassBase& (*target)() = nullptr;
    static constexpr bool may_be_optional = false;
};
template <>
struct Traits<float, false> {
    static constexpr Shape shape = Shape::Float;
    static constexpr bool elements = false;
    static constexpr const ClassBase& (*target)() = nullptr;
    static constexpr bool may_be_optional = false;
};
template <>
struct Traits<bool, false> {
    static constexpr Shape shape = Shape::Bool;
    static constexpr bool elements = false;
    static constexpr const ClassBase& (*target)() = nullptr;
    static constexpr bool may_be_optional = false;
};
template <>
struct Traits<std::string, false> {
    static constexpr Shape shape = Shape::String;
    static constexpr bool elements = false;
    static constexpr const ClassBase& (*target)() = nullptr;
    static constexpr bool may_be_optional = true;
};
template <bool List>
struct Traits<std::vector<int>, List> {
    static constexpr Shape shape = List ? Shape::IntList : Shape::IntArray;
    static constexpr bool elements = false;
    static constexpr const ClassBase& (*target)() = nullptr;
    static constexpr bool may_be_optional = true;
};
template <bool List>
struct Traits<std::vector<std::string>, List> {
    static constexpr Shape shape = List ? Shape::StringList : Shape::StringArray;
    static constexpr bool elements = false;
    static constexpr const ClassBase& (*target)() = nullptr;
    static constexpr bool may_be_optional = true;
};
template <bool List>
struct Traits<std::vector<std::optional<std::string>>, List> {
    static constexpr Shape shape = List ? Shape::StringList : Shape::StringArray;
    static constexpr bool elements = true;
    static constexpr const ClassBase& (*target)() = nullptr;
    static constexpr bool may_be_optional = true;
};
template <class U>
struct Traits<std::vector<std::shared_ptr<U>>, false> {
    static constexpr Shape shape = Shape::ObjectList;
    static constexpr bool elements = true;
    static constexpr const ClassBase& (*target)() = &target_of<U>;
    static constexpr bool may_be_optional = true;
};
template <class U>
struct Traits<std::shared_ptr<U>, false> {
    static constexpr Shape shape = Shape::Object;
    static constexpr bool elements = false;
    static constexpr const ClassBase& (*target)() = &target_of<U>;
    static constexpr bool may_be_optional = false;
};

template <class T>
const T& layout_sample() {
    static_assert(std::is_default_constructible_v<T>, "described classes are default-constructible");
    static const T sample{};
    return sample;
}

template <class T, class M>
class MemberField final : public FieldBase {
    static constexpr bool kOptional = is_optional<M>::value;

public:
    MemberField(std::string name, M T::*member, Shape shape, bool elements, const ClassBase& (*target)())
        : FieldBase(std::move(name), shape, kOptional, elements, target, offset_of(member)), member_(member) {}

    void reset(void* object) const override {
        if constexpr (kOptional) (static_cast<T*>(object)->*member_).reset();
    }

protected:
    const void* optional_get(const void* object) const override {
        const M& m = static_cast<const T*>(object)->*member_;
        if constexpr (kOptional) {
            return m ? &*m : nullptr;
        } else {
            return &m;
        }
    }
    void* optional_emplace(void* object) const override {
        M& m = static_cast<T*>(object)->*member_;
        if constexpr (kOptional) {
            if (!m) m.emplace();
            return &*m;
        } else {
            return &m;
        }
    }

private:
    // Measured on one default T kept for the purpose (the reader makes default T's
    // too), when the class is described. T has no virtual bases (plain data
    // structs), so the offset is the same in every object.
    static std::ptrdiff_t offset_of(M T::*member) {
        const T& sample = layout_sample<T>();
        return reinterpret_cast<const char*>(&(sample.*member)) - reinterpret_cast<const char*>(&sample);
    }

    M T::*member_;
};

}  // namespace detail

// What the encoder and decoder need of a described class, without knowing its type.
class ClassBase {
public:
    explicit ClassBase(std::string name) : name_(std::move(name)) {}
    virtual ~ClassBase() = default;

    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<const detail::FieldBase>>& fields() const { return fields_; }

    // A new default-constructed object.
    virtual std::shared_ptr<void> create() const = 0;
    // On a std::shared_ptr<T> slot.
    virtual const void* pointer_get(const void* slot) const = 0;
    virtual void pointer_set(void* slot, const std::shared_ptr<void>& object) const = 0;
    // On a std::vector<std::shared_ptr<T>>.
    virtual std::size_t vector_size(const void* vec) const = 0;
    virtual const void* vector_at(const void* vec, std::size_t i) const = 0;
    virtual void vector_resize(void* vec, std::size_t n) const = 0;
    virtual void vector_set(void* vec, std::size_t i, const std::shared_ptr<void>& object) const = 0;

protected:
    std::vector<std::shared_ptr<const detail::FieldBase>> fields_;

private:
    std::string name_;
};

template <class T>
class ClassDesc final : public ClassBase {
public:
    explicit ClassDesc(std::string class_name) : ClassBase(std::move(class_name)) {}

    // Adds the next field, in declaration order; its storage follows from its type.
    template <class M>
    ClassDesc& field(std::string name, M T::*member) {
        return add<M, false>(std::move(name), member);
    }
    // Same, for std::vector<int> / std::vector<std::string> stored as a List.
    template <class M>
    ClassDesc& field(std::string name, M T::*member, AsList) {
        return add<M, true>(std::move(name), member);
    }

    std::shared_ptr<void> create() const override { return std::make_shared<T>(); }
    const void* pointer_get(const void* slot) const override {
        return static_cast<const std::shared_ptr<T>*>(slot)->get();
    }
    void pointer_set(void* slot, const std::shared_ptr<void>& object) const override {
        *static_cast<std::shared_ptr<T>*>(slot) = std::static_pointer_cast<T>(object);
    }
    std::size_t vector_size(const void* vec) const override { return as_vector(vec).size(); }
    const void* vector_at(const void* vec, std::size_t i) const override { return as_vector(vec)[i].get(); }
    void vector_resize(void* vec, std::size_t n) const override {
        static_cast<std::vector<std::shared_ptr<T>>*>(vec)->resize(n);
    }
    void vector_set(void* vec, std::size_t i, const std::shared_ptr<void>& object) const override {
        (*static_cast<std::vector<std::shared_ptr<T>>*>(vec))[i] = std::static_pointer_cast<T>(object);
    }

private:
    static const std::vector<std::shared_ptr<T>>& as_vector(const void* vec) {
        return *static_cast<const std::vector<std::shared_ptr<T>>*>(vec);
    }

    template <class M, bool List>
    ClassDesc& add(std::string name, M T::*member) {
        using Inner = typename detail::is_optional<M>::inner;
        using Tr = detail::Traits<Inner, List>;
        static_assert(!detail::is_optional<M>::value || Tr::may_be_optional,
                      "only strings, arrays and lists may be std::optional");
        fields_.push_back(
            std::make_shared<detail::MemberField<T, M>>(std::move(name), member, Tr::shape, Tr::elements, Tr::target));
        return *this;
    }
};

}  // namespace engine::nrbf
