#!/usr/bin/env python3
"""Writes the markets' own copies of the packaged answers that name products by number, so that
a product reads in one name, in the market's language, on every screen of a market and language.

For each answer below (and each of its record answers, "calcOrder_880002.json" …) all markets
share, the copy of a market of another language than English
(assets/json/markets/<answer>_AE.json, <answer>_EG_ar.json, …) is the shared answer with its
product names in that language: the name the market's own brochure data gives the number where
it has one, else the name of tools/demo-names/<language>.json (a name followed by a number keeps
its number). The offers, leaders' offers, brochure packs and order history (TEXT_SERVICES) are copied likewise
for a language whose names table words their texts ("texts", "statuses"), and the in-box
messages ("messages"). A deal names its product and each variant its shade as the market's
catalogue names the variant's line number (the catalogue's name is the deal's name, a comma and
the shade); its description, and the name of a deal without variants, come from "deals". Every
market's order history detail names a pick-up place and hours of that market
(tools/demo-names/pick-up.json), Egypt in English too. Egypt in Arabic writes
its numbers in Arabic-Indic digits. Each market's order history detail links its invoice under
the market's own path, and the representatives a customer finds live, and are reached, in the
market, around the place its geocoding answer names (tools/demo-names/places.json): their places,
profile texts and phone numbers, in English for Egypt in English too; the numbers a phone dials
keep their digits. The customers of the customer book and of the orders live in the market and
have its phone numbers; a customer's number stays her own (the market's form around the shared
number's last digits), and the postal codes and phone numbers, which are typed back and checked,
keep their digits. Every other member stays as the shared answer has it.
The signed-in representative's own account and public profile (OWN_ACCOUNT, OWN_PROFILE) of
every market and language, Egypt in English too, give her addresses and phone numbers of the
market ("account" of tools/demo-names/places.json) and her market, worded in its language; each
market's device position (assets/location/demoPosition_<market>.nmea) and the geocoding of that
position (assets/json/geocode/postalCode_<suffix>.json) lie at the market's geocoded place.
The branches the branch locator finds in each market and language ("branches" of
tools/demo-names/places.json) lie in the market, each at its distance from the market's geocoded
place, their names and addresses worded in its language and their phone numbers of the market.
A market that reads the shared English texts but pays in another currency (ENGLISH_COPIES) gets
its copy of the translations, each amount written in its own money format and the site's
addresses (SITE_ADDRESSES) under its own path.
The messages the answers carry for the app to show as they come (ANSWER_TEXTS: an item's error,
the representative's own profile texts) read in the market's language ("answers"), in the
product copies and in copies of the answers that have none else (WORDED_SERVICES).

After changing one of these shared answers or a names table, run it again and commit the copies:
    python3 scripts/localise-demo-answers.py
It stops, naming the name, when a name has none in a market's language. With --check it writes
nothing and fails, naming them, when the copies are not what it would write (CTest
demo_names_follow_shared_answers), so that a change to a shared answer cannot leave its copies
behind.
"""
import glob
import html
import itertools
import json
import math
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ANSWERS = os.path.join(ROOT, "assets", "json")
SERVICES = [
    "calcOrder",
    "getCustPendingOrdDetl",
    "getItemdata",
    "getOrderDetail",
    "getRepPendingOrdDetl",
    "getSubstituteProducts",
]
# Market file suffix, the market's brochure data, its names table and whether it writes
# Arabic-Indic digits.
MARKETS = [
    ("AE", "getBrochureData_AE", "ar", False),
    ("EG_ar", "getBrochureData_EG", "ar", True),
    ("FR", "getBrochureData_FR", "fr", False),
    ("RU", "getBrochureData_RU", "ru", False),
    ("BR", "getBrochureData_BR", "pt", False),
]
OFFER_TEXTS = ("offrTitlTxt", "offrDescTxt", "offrSdescTxt", "buyPartlQlfdOffrMsgTxt",
               "getPartlQlfdOffrMsgTxt", "lineDescTxt", "lineDesc")
# The answers whose texts a market reads in its language, for the languages whose names table
# gives them: the table's member that words them and the answer's members it words. The offers
# hold the sales tools and demo items too. Brochure packs are no copies: each market's file shows
# its own covers.
TEXT_SERVICES = {
    "getPromotions": ("texts", OFFER_TEXTS),
    "getTevarOffers": ("texts", OFFER_TEXTS),
    "getOrders": ("statuses", ("ordStusCdTxt", "shpngStusCdTxt")),
    "getMsgList": ("messages", ("fromUserDetlTxt", "sbjctTxt", "msgTxt")),
}
# The deals, whose variants name catalogue products by line number.
DEALS_SERVICE = "getDeals"
CATALOGUE_SERVICE = "getItemdata"
# A catalogue name ending in its shade: "Velvet Lip Colour, Coral", "أحمر شفاه مخملي، مرجاني".
SHADED = re.compile(r"^(.*)(?:, |، )([^,،]+)$")
# The answer whose pick-up place and hours each market words as its own.
PICK_UP_SERVICE = "getOrderDetail"
# The invoice links of the shared order history details, under the shared market's path.
SHARED_INVOICES = "/uk/"
# The representative search, and the geocoding answer that names the packaged place it searches
# around: the market's own place file beside the shared one.
FIND_REP_SERVICE = "findRepSocialProfile"
GEOCODE_SERVICE = "getGeoCode"
PLACE_ADDRESS = ("addrCityNm", "addrStCd", "addrZipCd", "cntyNm")
# The answers that name customers' (and the representative's order's) addresses and phones, and
# the customer book, which names no products.
CUSTOMER_SERVICES = ("getCustPendingOrdDetl", "getRepPendingOrdDetl")
CUSTOMER_BOOK = "GetCustomerDetails"
STREETS = ("custAddrTxt", "strAddrTxt")
HOUSE_NUMBER = re.compile(r"^(\d+)")
# The shared phone number's digits a market's number keeps.
OWN_DIGITS = 6
# Each market and language with its own places, and whether it writes Arabic-Indic digits.
PLACE_MARKETS = [("AE", False), ("EG_ar", True), ("EG_en", False), ("FR", False), ("RU", False),
                 ("BR", False)]
# Markets that read the shared English texts but pay in another currency than the shared
# settings: the market's copy of the texts and the settings answer whose money format it writes.
ENGLISH_COPIES = [("EG_en", "getAppConfig_EG_en")]
# The texts that give an address of the shared market's site, which such a copy gives under
# its market's own path (the path its invoices lie under).
SITE_ADDRESSES = ("settings_edit_extra_info_url",)
# The members whose texts an answer carries to be shown as they come, and the answers copied for
# these texts alone: the app finds <answer>_<market>.json, and <answer>_<market>_<record>.json
# for a record, before the shared answer.
ANSWER_TEXTS = ("errMsg", "aboutMe", "mrktgMsg")
WORDED_SERVICES = ("deleteRepOrder", "getDlvryAddr", "getPAI", "validateItems")
# The signed-in representative's own account and public profile, which each market and language
# has as its own: her addresses and phone numbers of the market (tools/demo-names/places.json
# "account"), her market, and their texts in the market's language.
OWN_ACCOUNT = "getRepInfo"
OWN_PROFILE = "getSocialProfile"
PHONE_MEMBERS = ("dytmPhonStdCd", "dytmPhonNr", "evngPhonNr", "mobilePhonStdCd", "mobilePhonNr")
# The address members that are read, not typed back: Egypt in Arabic writes their numbers in
# Arabic-Indic digits.
WORDED_ADDRESS = ("addrLine1Txt", "addrLine2Txt", "addrCityNm", "cntyNm")
# The device position the demonstration replays in each market, and the geocoding web service's
# answer for it (the shared one names London) beside the shared one.
POSITION = os.path.join(ROOT, "assets", "location", "demoPosition")
POSTAL_CODE = os.path.join("geocode", "postalCode")
# The branch locator's answer, and the members of a branch that are read, not dialled or
# written to: Egypt in Arabic writes their numbers in Arabic-Indic digits.
BRANCH_SERVICE = "getBranchLocator"
BRANCH_WORDS = ("branchNm", "addrLine1Txt", "addrLine2Txt", "addrCityNm", "addrPrvncNm",
                "addrZipCd", "addrStDesc")
BRANCH_POSITION = ("latitude", "longitude")
EARTH_RADIUS_KM = 6371.0
NAME_MEMBERS = ("lineNrNm", "lineNrDesc")
NUMBERED = re.compile(r"^(.*?) (\d+)$")
CAMPAIGN = re.compile(r"^(.*) - campaign (\d+)$")
MONEY_CONVERSION = re.compile(r"%[-+ 0#]*\d*(?:\.\d+)?f")
PLACEHOLDER = re.compile(r"\{\w+\}")


def arabic_indic(text):
    return "".join(chr(0x0660 + int(c)) if "0" <= c <= "9" else c for c in text)


def load(path):
    with open(path, encoding="utf-8") as answer:
        return json.load(answer)


def brochure_names(brochure_data):
    """The names a brochure data answer gives its product numbers."""
    names = {}

    def visit(value):
        if isinstance(value, list):
            for entry in value:
                visit(entry)
        elif isinstance(value, dict):
            if "productId" in value and value.get("name"):
                names[str(value["productId"])] = html.unescape(value["name"])
            for member in value.values():
                visit(member)

    visit(load(os.path.join(ANSWERS, brochure_data + ".json")))
    return names


class Localiser:
    def __init__(self, language, brochure_data, arabic_digits):
        table = load(os.path.join(ROOT, "tools", "demo-names", language + ".json"))
        own = brochure_names(os.path.join("markets", brochure_data))
        english = brochure_names("getBrochureData")
        self.language = language
        # The brochure's own words first, so that "Hand & Nail Balm 2" reads as the brochure
        # names its "Hand & Nail Balm".
        self.names = dict(table["names"])
        self.names.update(
            {english[number]: name for number, name in own.items() if number in english})
        self.campaign = table["campaign"]
        self.table = table
        self.own = own
        self.arabic_digits = arabic_digits

    def digits(self, text):
        return arabic_indic(text) if self.arabic_digits else text

    def name(self, number, english):
        escaped = html.unescape(english) != english
        plain = html.unescape(english)
        if number in self.own:
            shown = self.own[number]
        elif plain in self.names:
            shown = self.names[plain]
        else:
            numbered = NUMBERED.match(plain)
            if not numbered or numbered.group(1) not in self.names:
                sys.exit(f"no name for #{number} {plain!r} in tools/demo-names/{self.language}.json")
            shown = self.names[numbered.group(1)] + " " + numbered.group(2)
        shown = self.digits(shown)
        return html.escape(shown, quote=True).replace("&#x27;", "&apos;") if escaped else shown

    def text(self, words, english):
        if english not in self.table[words]:
            sys.exit(f"no {words} for {english!r} in tools/demo-names/{self.language}.json")
        return self.digits(self.table[words][english])

    def texted(self, value, words, members):
        if isinstance(value, list):
            return [self.texted(entry, words, members) for entry in value]
        if not isinstance(value, dict):
            return value
        return {key: self.text(words, member) if key in members and isinstance(member, str)
                and member else self.texted(member, words, members)
                for key, member in value.items()}

    def short(self, number, english):
        campaign = CAMPAIGN.match(english)
        if not campaign:
            return self.name(number, english)
        return (self.name(number, campaign.group(1)) + " - " + self.campaign + " "
                + self.digits(campaign.group(2)))

    def record(self, value):
        if isinstance(value, list):
            return [self.record(entry) for entry in value]
        if not isinstance(value, dict):
            return value
        number = value.get("lineNr", value.get("productId"))
        out = {}
        for key, member in value.items():
            if key in NAME_MEMBERS and isinstance(member, str) and member and number is not None:
                out[key] = self.name(str(number), member)
            elif key == "substituteLineNrDesc" and member:
                out[key] = self.name(str(value.get("substituteLineNr", "")), member)
            elif key in ANSWER_TEXTS and isinstance(member, str) and member:
                out[key] = self.text("answers", member)
            elif key == "lclLineNrLang" and isinstance(member, list) and number is not None:
                out[key] = [self.translated(str(number), entry) for entry in member]
            else:
                out[key] = self.record(member)
        return out

    def deal(self, deal, catalogue):
        """The deal with its texts in the language: its product and shades as the catalogue
        names its variants' line numbers, the rest from the names table."""
        out = dict(deal)
        variants = deal.get("Variants") or []
        if variants:
            out["Variants"] = [self.variant(deal["DealId"], v, catalogue) for v in variants]
        first = variants[0] if variants else None
        if first is None:
            out["ProductName"] = self.text("deals", deal["ProductName"])
        else:
            english, shown = catalogue_name(first, catalogue), self.catalogued(first, catalogue)
            if first.get("AttributeValue"):
                english, shown = SHADED.match(english).group(1), SHADED.match(shown).group(1)
            if deal["ProductName"] != english:
                sys.exit(f"deal {deal['DealId']} {deal['ProductName']!r} is not the catalogue's "
                         f"{english!r} of #{first['LineNumber']}")
            out["ProductName"] = shown
        if deal.get("Description"):
            out["Description"] = self.text("deals", deal["Description"])
        return out

    def catalogued(self, variant, catalogue):
        number = variant["LineNumber"]
        return self.name(number, catalogue_name(variant, catalogue))

    def variant(self, deal_id, variant, catalogue):
        out = dict(variant)
        if not variant.get("AttributeValue"):
            return out
        english = SHADED.match(catalogue_name(variant, catalogue))
        shown = SHADED.match(self.catalogued(variant, catalogue))
        if not english or not shown or english.group(2) != variant["AttributeValue"]:
            sys.exit(f"deal {deal_id} shade {variant['AttributeValue']!r} is not the catalogue's "
                     f"#{variant['LineNumber']} {catalogue_name(variant, catalogue)!r}")
        out["AttributeValue"] = shown.group(2)
        return out

    def translated(self, number, entry):
        out = dict(entry)
        if entry.get("lineNrNm"):
            out["lineNrNm"] = self.name(number, entry["lineNrNm"])
        if entry.get("lineNrShrtDescTxt"):
            out["lineNrShrtDescTxt"] = self.short(number, entry["lineNrShrtDescTxt"])
        return out


def catalogue_names():
    """The shared catalogue's English name of each line number."""
    names = {}
    answer = load(os.path.join(ANSWERS, CATALOGUE_SERVICE + ".json"))
    for line in answer["lclLineNrResp"]["lclLineNr"]:
        names.setdefault(str(line["lineNr"]), line["lclLineNrLang"][0]["lineNrNm"])
    return names


def catalogue_name(variant, catalogue):
    number = variant.get("LineNumber", "")
    if number not in catalogue:
        sys.exit(f"deal variant {variant.get('VariantId')} names #{number!r}, no catalogue line")
    return catalogue[number]


def dealt(answer, localiser, catalogue):
    body = answer["getDealsResp"]
    deals = body["result"]["Deals"]
    body["result"]["Deals"] = [localiser.deal(deal, catalogue) for deal in deals]
    return answer


def pick_ups():
    return load(os.path.join(ROOT, "tools", "demo-names", "pick-up.json"))


def places():
    return load(os.path.join(ROOT, "tools", "demo-names", "places.json"))


def picked_up(value, place, digits, invoices):
    """The answer with its pick-up hours and address those of the place, its invoice links
    under the market's path."""
    if isinstance(value, list):
        return [picked_up(entry, place, digits, invoices) for entry in value]
    if not isinstance(value, dict):
        return value
    out = {}
    for key, member in value.items():
        if key == "opengHrsTxt" and member:
            out[key] = digits(place["opengHrsTxt"])
        elif key == "delivAddr" and isinstance(member, dict):
            out[key] = {name: digits(text) for name, text in place["delivAddr"].items()}
        elif key == "invcLnk" and member:
            if SHARED_INVOICES not in member:
                sys.exit(f"invoice link {member!r} is not under {SHARED_INVOICES!r}")
            out[key] = member.replace(SHARED_INVOICES, "/" + invoices + "/", 1)
        else:
            out[key] = picked_up(member, place, digits, invoices)
    return out


def representative(profile, place, digits):
    """A found representative as the market's place table has her, found by account number."""
    number = profile.get("acctNr", "")
    if number not in place["representatives"]:
        sys.exit(f"no place for representative {number!r} in tools/demo-names/places.json")
    own = place["representatives"][number]
    out = dict(profile)
    if profile.get("aboutMe"):
        out["aboutMe"] = digits(place["aboutMe"].format(city=own["addrCityNm"]))
    if profile.get("phoneNr"):
        out["phoneNr"] = own["phoneNr"]
    if profile.get("mobileSTDCode"):
        out["mobileSTDCode"] = place["mobileSTDCode"]
    out["addr"] = [dict(address, **{name: digits(own[name]) for name in PLACE_ADDRESS
                                    if address.get(name)})
                   for address in profile.get("addr", [])]
    return out


def customers_placed(value, customers, digits):
    """The answer with its addresses and phones those of the market's customers."""
    if isinstance(value, list):
        return [customers_placed(entry, customers, digits) for entry in value]
    if not isinstance(value, dict):
        return value
    out = {key: customers_placed(member, customers, digits) for key, member in value.items()}
    street = next((name for name in STREETS if value.get(name)), None)
    if street:
        house = HOUSE_NUMBER.match(value[street])
        out[street] = digits(customers["street"].format(n=house.group(1) if house else "1"))
        for name in ("cityNm", "cntyNm"):
            if value.get(name):
                out[name] = digits(customers[name])
        if value.get("pstlCd"):
            out["pstlCd"] = customers["pstlCd"]
    if value.get("mobilePhonNr"):
        number = (value.get("mobileStdPhonCd", "") + value["mobilePhonNr"])[-OWN_DIGITS:]
        out["mobileStdPhonCd"] = customers["mobileStdPhonCd"]
        out["mobilePhonNr"] = customers["mobilePrefix"] + number
    return out


def customer_copies(suffix, digits, services):
    customers = places()[suffix]["customers"]
    for service in services:
        for path in shared_answers(service):
            record = os.path.basename(path)[len(service): -len(".json")]
            target = os.path.join(ANSWERS, "markets", service + "_" + suffix + record + ".json")
            answer = customers_placed(load(path), customers, digits)
            yield target, json.dumps(answer, ensure_ascii=False, indent=2) + "\n"


def geocoded(place, digits, shared=os.path.join("geocode", "places")):
    """The geocoding answer of the market's place, in the shared answer's form."""
    answer = load(os.path.join(ANSWERS, shared + ".json"))
    result = answer["results"][0]
    result["formatted_address"] = digits(place["formatted_address"])
    result["geometry"]["location"] = {"lat": place["lat"], "lng": place["lng"]}
    for component in result["address_components"]:
        if "postal_code" in component["types"]:
            component["long_name"] = place["postal_code"]
        elif "locality" in component["types"]:
            component["long_name"] = digits(place["locality"])
    return answer


def place_copies():
    """The find-rep answers and geocoded places of each market and language."""
    for suffix, arabic_digits in PLACE_MARKETS:
        place = places()[suffix]
        digits = arabic_indic if arabic_digits else (lambda text: text)
        for path in shared_answers(FIND_REP_SERVICE):
            record = os.path.basename(path)[len(FIND_REP_SERVICE): -len(".json")]
            answer = load(path)
            body = answer[FIND_REP_SERVICE + "Resp"]
            body["socialProfile"] = [representative(profile, place, digits)
                                     for profile in body["socialProfile"]]
            target = os.path.join(ANSWERS, "markets",
                                  FIND_REP_SERVICE + "_" + suffix + record + ".json")
            yield target, json.dumps(answer, ensure_ascii=False, indent=4) + "\n"
        # The customers' answers that name products are the market's product copies too, but
        # for a market that reads the shared English names.
        english = suffix in (copy for copy, _ in ENGLISH_COPIES)
        yield from customer_copies(
            suffix, digits, (CUSTOMER_BOOK,) + (CUSTOMER_SERVICES if english else ()))
        own = "assets/json/geocode/places_" + suffix + ".json"
        yield os.path.join(ANSWERS, "markets", GEOCODE_SERVICE + "_" + suffix + ".json"), own + "\n"
        yield (os.path.join(ROOT, own),
               json.dumps(geocoded(place["geocode"], digits), ensure_ascii=False, indent=4) + "\n")


def own_address(address, account, digits):
    """The representative's address of that kind as the market's account has it."""
    kind = address.get("addrLocTyp")
    own = next((entry for entry in account["addresses"] if entry["addrLocTyp"] == kind), None)
    if own is None or set(own) != set(address):
        sys.exit(f"no {kind!r} address of the members {sorted(address)} in the account of "
                 "tools/demo-names/places.json")
    return {name: digits(own[name]) if name in WORDED_ADDRESS else own[name] for name in address}


def own_account(answer, account, words):
    """The shared account answer with the market's addresses, phones and delivery labels."""
    data = answer["profile"]["data"]
    for name in PHONE_MEMBERS:
        if name not in data:
            sys.exit(f"the shared {OWN_ACCOUNT} has no {name}")
        data[name] = account["phones"][name]
    data["addresses"] = [own_address(address, account, words.digits)
                         for address in data["addresses"]]
    for delivery in data.get("deliveryTypeList", []):
        delivery["deliveryTypeLabel"] = words.text(delivery["deliveryTypeLabel"])
    return answer


def own_profile(answer, account, market, words):
    """The shared public profile in the market: its market, her mobile number and her home."""
    phones = account["phones"]
    home = next(entry for entry in account["addresses"] if entry["addrLocTyp"] == "HOME")
    for profile in answer["getSocialProfileResp"]["socialProfile"]:
        profile["marketId"] = market
        profile["phoneNr"] = phones["mobilePhonStdCd"] + phones["mobilePhonNr"]
        for name in ANSWER_TEXTS:
            if profile.get(name):
                profile[name] = words.text(profile[name])
        if any(name not in home for name in profile["addr"]):
            sys.exit(f"the home address of tools/demo-names/places.json lacks one of "
                     f"{sorted(profile['addr'])}")
        profile["addr"] = {name: words.digits(home[name]) if name in WORDED_ADDRESS
                           else home[name] for name in profile["addr"]}
    return answer


class English:
    """The words of a market that reads the shared English texts."""

    @staticmethod
    def digits(text):
        return text

    @staticmethod
    def text(english):
        return english


class Answers:
    """A localiser's words for the texts the answers carry."""

    def __init__(self, localiser):
        self.localiser = localiser

    def digits(self, text):
        return self.localiser.digits(text)

    def text(self, english):
        return self.localiser.text("answers", english)


def nmea(sentence):
    checksum = 0
    for character in sentence:
        checksum ^= ord(character)
    return f"${sentence}*{checksum:02X}"


def angle(degrees, width, positive, negative):
    whole = int(abs(degrees))
    minutes = (abs(degrees) - whole) * 60
    return f"{whole:0{width}d}{minutes:06.3f}", positive if degrees >= 0 else negative


def position_fix(place):
    """The packaged device fix at the place, as the shared fix is written."""
    latitude, north = angle(place["lat"], 2, "N", "S")
    longitude, east = angle(place["lng"], 3, "E", "W")
    at = f"{latitude},{north},{longitude},{east}"
    return (nmea(f"GPGGA,120000.00,{at},1,08,0.9,35.0,M,47.0,M,,") + "\n"
            + nmea(f"GPRMC,120000.00,A,{at},0.0,0.0,291226,,,A") + "\n")


def own_account_copies():
    """Each market's and language's own account, public profile, device position and the
    geocoding of that position."""
    words = {suffix: Answers(Localiser(language, brochure_data, arabic_digits))
             for suffix, brochure_data, language, arabic_digits in MARKETS}
    fixes = {}
    for suffix, _ in PLACE_MARKETS:
        place = places()[suffix]
        market = suffix.split("_")[0]
        own = words.get(suffix, English())
        answer = own_account(load(os.path.join(ANSWERS, OWN_ACCOUNT + ".json")), place["account"],
                             own)
        yield (os.path.join(ANSWERS, "markets", OWN_ACCOUNT + "_" + suffix + ".json"),
               json.dumps(answer, ensure_ascii=False, indent=2) + "\n")
        answer = own_profile(load(os.path.join(ANSWERS, OWN_PROFILE + ".json")), place["account"],
                             market, own)
        yield (os.path.join(ANSWERS, "markets", OWN_PROFILE + "_" + suffix + ".json"),
               json.dumps(answer, ensure_ascii=False, indent=2) + "\n")
        answer = geocoded(place["geocode"], own.digits, POSTAL_CODE)
        yield (os.path.join(ANSWERS, POSTAL_CODE + "_" + suffix + ".json"),
               json.dumps(answer, ensure_ascii=False, indent=4) + "\n")
        fix = position_fix(place["geocode"])
        if fixes.setdefault(market, fix) != fix:
            sys.exit(f"the languages of {market} name two places in tools/demo-names/places.json")
    for market, fix in fixes.items():
        yield POSITION + "_" + market + ".nmea", fix


def distance_km(place, latitude, longitude):
    """The great-circle distance from the place to the position, as a branch's distance is
    given: in kilometres, to a tenth."""
    north, to_north = math.radians(place["lat"]), math.radians(latitude)
    east = math.radians(longitude - place["lng"])
    half = (math.sin((to_north - north) / 2) ** 2
            + math.cos(north) * math.cos(to_north) * math.sin(east / 2) ** 2)
    return round(2 * EARTH_RADIUS_KM * math.asin(math.sqrt(half)), 1)


def own_branch(entry, own, place, digits):
    """The shared branch entry as the market's table has the branch, at its distance from the
    market's place."""
    if set(own) != set(entry) - {"geoLoc"} | set(BRANCH_POSITION):
        sys.exit(f"the branch {own.get('branchNm')!r} of tools/demo-names/places.json has not "
                 f"the members {sorted(set(entry) - {'geoLoc'})} and its position")
    out = {}
    for name in entry:
        if name == "geoLoc":
            out[name] = {"latitude": own["latitude"], "longitude": own["longitude"],
                         "distance": distance_km(place, own["latitude"], own["longitude"])}
        else:
            out[name] = digits(own[name]) if name in BRANCH_WORDS else own[name]
    return out


def branch_copies():
    """The branch locator's answer of each market and language."""
    positions = {}
    for suffix, arabic_digits in PLACE_MARKETS:
        place = places()[suffix]
        digits = arabic_indic if arabic_digits else (lambda text: text)
        answer = load(os.path.join(ANSWERS, BRANCH_SERVICE + ".json"))
        body = answer["branchLocatorRes"]
        if len(place["branches"]) != len(body["branchList"]):
            sys.exit(f"tools/demo-names/places.json names {len(place['branches'])} branches of "
                     f"{suffix}, the shared {BRANCH_SERVICE} {len(body['branchList'])}")
        body["branchList"] = [own_branch(entry, own, place["geocode"], digits)
                              for entry, own in zip(body["branchList"], place["branches"])]
        market = suffix.split("_")[0]
        found = [[own[name] for name in BRANCH_POSITION] for own in place["branches"]]
        if positions.setdefault(market, found) != found:
            sys.exit(f"the languages of {market} place their branches apart in "
                     "tools/demo-names/places.json")
        yield (os.path.join(ANSWERS, "markets", BRANCH_SERVICE + "_" + suffix + ".json"),
               json.dumps(answer, ensure_ascii=False, indent=4) + "\n")


def money_format(settings):
    return load(os.path.join(ANSWERS, settings + ".json"))["getAppConfigResp"]["appConfig"][
        "currencyFormat"]


def amount_in(money, placeholder):
    return MONEY_CONVERSION.sub(lambda _: placeholder, money, count=1)


def money_written(text, shared, own):
    """The text with each amount the shared money format writes around a placeholder written in
    the market's own format instead."""
    for placeholder in PLACEHOLDER.findall(text):
        text = text.replace(amount_in(shared, placeholder), amount_in(own, placeholder))
    return text


def english_copies():
    shared = money_format("getAppConfig")
    for suffix, settings in ENGLISH_COPIES:
        own = money_format(os.path.join("markets", settings))
        answer = load(os.path.join(ANSWERS, "getMarketTranslations.json"))
        body = answer["getMarketTranslationsResp"]
        path = "/" + places()[suffix]["invoicePath"] + "/"
        body["translations"] = {
            key: text.replace(SHARED_INVOICES, path, 1) if key in SITE_ADDRESSES
            else money_written(text, shared, own)
            for key, text in body["translations"].items()}
        target = os.path.join(ANSWERS, "markets", "getMarketTranslations_" + suffix + ".json")
        yield target, json.dumps(answer, ensure_ascii=False, indent=2) + "\n"
        for path in shared_answers(PICK_UP_SERVICE):
            record = os.path.basename(path)[len(PICK_UP_SERVICE): -len(".json")]
            target = os.path.join(ANSWERS, "markets",
                                  PICK_UP_SERVICE + "_" + suffix + record + ".json")
            text = json.dumps(picked_up(load(path), pick_ups()[suffix], lambda t: t,
                                        places()[suffix]["invoicePath"]),
                              ensure_ascii=False, indent=2)
            yield target, text + "\n"


def shared_answers(service):
    paths = [os.path.join(ANSWERS, service + ".json")]
    paths += sorted(glob.glob(os.path.join(ANSWERS, service + "_*.json")))
    return [path for path in paths if os.path.exists(path)]


def copies():
    """Each copy's path and contents."""
    catalogue = catalogue_names()
    for suffix, brochure_data, language, arabic_digits in MARKETS:
        localiser = Localiser(language, brochure_data, arabic_digits)
        for service in SERVICES:
            for path in shared_answers(service):
                record = os.path.basename(path)[len(service): -len(".json")]
                target = os.path.join(ANSWERS, "markets", service + "_" + suffix + record + ".json")
                answer = localiser.record(load(path))
                if service in CUSTOMER_SERVICES:
                    answer = customers_placed(answer, places()[suffix]["customers"],
                                              localiser.digits)
                if service == PICK_UP_SERVICE:
                    answer = picked_up(answer, pick_ups()[suffix], localiser.digits,
                                       places()[suffix]["invoicePath"])
                text = json.dumps(answer, ensure_ascii=False, indent=2)
                yield target, text + "\n"
        for service, (words, members) in TEXT_SERVICES.items():
            if words not in localiser.table:
                continue
            target = os.path.join(ANSWERS, "markets", service + "_" + suffix + ".json")
            answer = localiser.texted(load(os.path.join(ANSWERS, service + ".json")), words, members)
            yield target, json.dumps(answer, ensure_ascii=False, indent=2) + "\n"
        target = os.path.join(ANSWERS, "markets", DEALS_SERVICE + "_" + suffix + ".json")
        answer = dealt(load(os.path.join(ANSWERS, DEALS_SERVICE + ".json")), localiser, catalogue)
        yield target, json.dumps(answer, ensure_ascii=False, indent=2) + "\n"
        yield from worded_copies(suffix, localiser)


def worded_copies(suffix, localiser):
    """The market's copies of the answers whose only market texts are their messages."""
    for service in WORDED_SERVICES:
        for path in shared_answers(service):
            record = os.path.basename(path)[len(service): -len(".json")]
            target = os.path.join(ANSWERS, "markets", service + "_" + suffix + record + ".json")
            answer = localiser.texted(load(path), "answers", ANSWER_TEXTS)
            yield target, json.dumps(answer, ensure_ascii=False, indent=2) + "\n"


def main():
    check = sys.argv[1:] == ["--check"]
    behind = []
    for target, text in itertools.chain(copies(), english_copies(), place_copies(),
                                        own_account_copies(), branch_copies()):
        if not check:
            with open(target, "w", encoding="utf-8") as copy:
                copy.write(text)
            continue
        if not os.path.exists(target):
            behind.append(os.path.relpath(target, ROOT))
            continue
        with open(target, encoding="utf-8") as copy:
            kept = copy.read()
        if kept != text:
            behind.append(os.path.relpath(target, ROOT))
    if behind:
        sys.exit("not what scripts/localise-demo-answers.py writes (run it and commit):\n  "
                 + "\n  ".join(behind))


if __name__ == "__main__":
    main()
