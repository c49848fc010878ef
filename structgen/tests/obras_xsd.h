// The schema the module-code tests share: Obra, with a field of every simple
// type, lists, a point list and a single point, and an enumeration; and Punto.
// Other types may follow before kXsdFin.
#pragma once

namespace prueba {

inline constexpr char kXsdObras[] = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:complexType name="Obra">
    <xs:sequence>
      <xs:element name="activa" type="xs:boolean"/>
      <xs:element name="plantas" type="xs:integer"/>
      <xs:element name="nivel" type="xs:positiveInteger"/>
      <xs:element name="h" type="xs:double"/>
      <xs:element name="precio" type="xs:decimal"/>
      <xs:element name="titulo" type="xs:string"/>
      <xs:element name="etiquetas" type="xs:string" maxOccurs="unbounded"/>
      <xs:element name="medidas" type="xs:double" maxOccurs="3"/>
      <xs:element name="punto" type="Punto" maxOccurs="unbounded"/>
      <xs:element name="base" type="Punto"/>
      <xs:element name="tipo">
        <xs:simpleType>
          <xs:restriction base="xs:string">
            <xs:enumeration value="1 Uno"/>
            <xs:enumeration value="2 Dos"/>
          </xs:restriction>
        </xs:simpleType>
      </xs:element>
    </xs:sequence>
  </xs:complexType>
  <xs:complexType name="Punto">
    <xs:sequence>
      <xs:element name="x" type="xs:double"/>
      <xs:element name="y" type="xs:double"/>
    </xs:sequence>
  </xs:complexType>
)";
inline constexpr char kXsdFin[] = "</xs:schema>\n";

}  // namespace prueba
