#!/usr/bin/env python3
"""Writes the seed corpora under tests/fuzz/corpus/ from the packaged answers (assets/) and the
test fixtures, plus a few hand-made inputs per harness. Run it again after a packaged answer or
fixture changes; findings live in the same folders and are kept (named finding-*)."""
import glob
import gzip
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CORPUS = os.path.join(ROOT, "tests", "fuzz", "corpus")


def read(path):
    with open(os.path.join(ROOT, path), "rb") as f:
        return f.read()


def seed(harness, name, data):
    folder = os.path.join(CORPUS, harness)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def packed(data):
    return gzip.compress(data, mtime=0)


def from_files(harness, paths, prefix=b""):
    for path in paths:
        seed(harness, os.path.basename(path), prefix + read(path))


ADDRESS_HEADER = (b"PRVNC_CD,PRVNC_TXT,SB_PRVNC_CD,SB_PRVNC_TXT,NGHBRHD_CD,NGHBRHD_TXT,"
                  b"STATE_CD,STATE_TXT,CITY_CD,CITY_TXT,PSTL_CD,ADDR_LINE2_TXT")
ADDRESSES = {
    "districts.csv": ADDRESS_HEADER + b"\n"
    b"B,Bucure\xc8\x99ti,B1,Sector 1,,,,,,,010011,P\n"
    b"B,Bucure\xc8\x99ti,B2,sector 2,,,,,,,020011,\n"
    b"CJ,Cluj,CJ1,Cluj-Napoca,,,,,,,400001,P\n"
    b"CJ,Cluj,CJ3,Anull,,,,,,,407000,null\n"
    b"B,Bucure\xc8\x99ti,B4,Sector 4,,,,,,,040011,\n",
    "cities-in.csv": ADDRESS_HEADER + b"\n"
    b",,,,,,MH,Maharashtra,MUM,Mumbai,400001,\n"
    b",,,,,,MH,Maharashtra,OTH,OTHER,OTHER,\n"
    b",,,,,,KA,Karnataka,BLR,Bengaluru,560001,\n",
    "order-types-pl.csv": ADDRESS_HEADER + b",ORDER_TYPE\n"
    b"MZ,Mazowieckie,WA,Warszawa,,,,,,,00-001,,STD\n"
    b"MP,Ma\xc5\x82opolskie,KR,Krak\xc3\xb3w,,,,,,,30-001,,PUP\n",
    "geocoded-crlf.csv": ADDRESS_HEADER + b",LAT_TXT,LNG_TXT\r\n"
    b"B,Bucure\xc8\x99ti,B1,Sector 1,,,,,,,010011,P,44.43,26.10\r\n",
}
PHONES = {
    "area-codes.csv": b"AREA_NAME,AREA_CD\nLeeds,0124\nSheffield,011\n,099\nNowhere\nYork,022\n",
    "crlf.csv": b"AREA_NAME,AREA_CD\r\nLondon,020\r\nx,\r\n",
}

LOGIN_ANSWERS = {
    "first-login-expired.json": b'{"auth":{"success":"true","token":"t","frstLognAtmpt":"Y",'
    b'"tempPswrdExpired":"Y","_elapsedTime":12}}',
    "refused-user-id.json": b'{"auth":{"success":false,"code":"10107","errors":[{"errCd":"10107",'
    b'"errMsg":"Unknown","fieldName":"UserId"},null]}}',
    "refused-401.json": b'{"auth":{"success":false,"code":401,"msg":"Bad credentials"}}',
    "change-refused.json": b'{"passwordResp":{"success":false,"errors":[{"fieldName":"passwordHint",'
    b'"errMsg":"Hint"},{"fieldName":"newPassword","errMsg":"Short"},7]}}',
    "fault.json": b'{"QVSFault":{"code":"600","msg":"expired"}}',
    "error-page.html": b'<html><body>Server error</body></html>',
}


def settings_answer(members):
    return b'{"getAppConfigResp": {"appConfig": {"updatedAt": "2026-01-02T03:04:05"' + \
        (b", " + members if members else b"") + b"}}}"


# Bodies where the two readings of the settings answer must agree, or the flat one must leave
# the body to the full one.
SETTINGS_READINGS = {
    "escapes.json": settings_answer(b'"currencySymbol": "\\u00a3", "baseUrl": "a\\/b\\"c\\\\d\\n\\t"'),
    "surrogates.json": settings_answer(b'"marketId": "\\ud83d\\ude00", "distanceUnits": "\\ud83d"'),
    "numbers.json": settings_answer(b'"legalTimeout": -5, "maxSearchResults": 123456789012345, '
                                    b'"tokenExpiryWaitTime": 1234567890123456'),
    "reals.json": settings_answer(b'"legalTimeout": 1.5, "tokenExpiryWaitTime": 1e3, "isLive": -0'),
    "literals.json": settings_answer(b'"marketId": null, "showPrice": true, "showTotals": false, '
                                     b'"socialMediaDetails": {"a": [1, "x", null, {"b": false}]}'),
    "duplicates.json": settings_answer(b'"marketId": "1", "marketId": "2"'),
    "field-lists.json": settings_answer(
        b'"findMyRepFieldList": [{"name": "a", "visible": "1", "input_type": {"x": 1}, '
        b'"field_group": [2, 3]}, 5, {"input_type": "label"}], "findARepFieldList": "", '
        b'"socialProfileFieldList": [{"name": "frstNm", "visible": true}]'),
    "text-lists.json": settings_answer(
        b'"selfAppntFields": "[{\\"name\\": \\"frstNm\\", \\"visible\\": 1}]", '
        b'"fieldAppntFields": "[1,", "fullRepOrdering": {"osPymntMthd": "{\\"values\\": [\\"CARD\\"]}", '
        b'"osPersonalNr": " 7 ", "sharingUrl": {"url_app_download": 1}}'),
    "empty.json": b"",
    "blank.json": b" \n\t ",
    "garbage.json": settings_answer(b'"marketId": "1"') + b" x",
    "byte-order-mark.json": b"\xef\xbb\xbf" + settings_answer(b""),
    "no-settings.json": b'{"getAppConfigResp": {"appConfig": [1]}}',
    "fault.json": b'{"QVSFault": {"code": 17}}',
}


# Texts for the JSON tree reader alone: the plain form, and forms it leaves to QJsonDocument.
TREE_JSON = {
    "plain.json": b'{"a": 1, "b": [true, false, null], "c": {"d": "e"}, "f": -15}',
    "escapes.json": b'["\\"\\\\\\/\\b\\f\\n\\r\\t", "\\u0041\\u00e9\\u0000", "\\ud83d\\ude00"]',
    "non-ascii.json": b'{"cl\xc3\xa9": "\xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbe"}',
    "large-object.json": b"{" + b",".join(b'"k%d": %d' % (i, i) for i in range(40)) + b"}",
    "numbers.json": b"[0, -1, 999999999999999, 1000000000000000, 1.5, 1e3, -0, 01]",
    "doubtful.json": b'["\\ud83d", "\\v", "\xc0\x80", {"a": 1, "a": 2}, [1,]]',
    "scalar.json": b" \t\r\n\"x\" ",
    # QJsonDocument drops a byte-order mark that starts a text or a key, even in a large object.
    "inner-byte-order-mark.json": b"{" + b",".join(b'"%sk%d": %d' % (b"\xef\xbb\xbf" if i == 30 else b"", i, i) for i in range(40)) + b', "v": ["\xef\xbb\xbfx", "\\ufeffy"]}',
}


def main():
    seed("json_tree", "getAppConfig.json", read("assets/json/getAppConfig.json"))
    for name, text in TREE_JSON.items():
        seed("json_tree", name, text)
    from_files("app_config_readings",
               sorted(glob.glob(os.path.join(ROOT, "assets/json/getAppConfig.json")) +
                      glob.glob(os.path.join(ROOT, "assets/json/markets/getAppConfig_*.json"))))
    for name, body in SETTINGS_READINGS.items():
        seed("app_config_readings", name, body)
    from_files("app_config", sorted(glob.glob(os.path.join(ROOT, "assets/json/getAppConfig.json")) +
                                    glob.glob(os.path.join(ROOT, "assets/json/markets/getAppConfig_*.json")) +
                                    [os.path.join(ROOT, "tests/forms/data/marketSettings.json")]))
    for path in ["assets/xml/serviceURL.xml", "tests/configuration/data/serviceList.xml"]:
        for version, market in [(b"2.1.4", b"UK"), (b"2.1.10", b"FR"), (b"1.0", b"AU")]:
            seed("service_list", "%s-%s-%s" % (os.path.basename(path), version.decode(), market.decode()),
                 version + b"\n" + market + b"\n" + read(path))
    for path in ["assets/xml/qvsConfig.xml", "tests/configuration/data/gatewayConfig.xml"]:
        for version, market in [(b"2.1.4", b"UK"), (b"2.0.0", b"RU"), (b"1.0", b"FR")]:
            seed("gateway_config", "%s-%s-%s" % (os.path.basename(path), version.decode(), market.decode()),
                 version + b"\n" + market + b"\n" + read(path))
    # Nesting far past the readers' bound, which is refused before any tree is built.
    deep = b"<config>" + b"<a>" * 50000
    for harness in ["service_list", "gateway_config"]:
        seed(harness, "deep-50000-levels", b"2.1.4\nUK\n" + deep)
    seed("upgrade_report", "deep-settings-file", deep + b"\n{}\n{}")
    from_files("code_lookup", ["assets/json/codelookup.json"])
    seed("code_lookup", "forms-codelookup.json", read("tests/forms/data/codelookup.json"))
    from_files("translations", ["assets/json/getMarketTranslations.json"] +
               sorted(glob.glob(os.path.join(ROOT, "assets/json/markets/getMarketTranslations_*.json"))))
    from_files("device_info", ["assets/json/deviceInfoReq.json"])
    seed("device_info", "outage.json",
         b'{"deviceInfoResp":{"success":false,"errors":[{"errCd":"11102","errMsg":"down"}]}}')
    seed("device_info", "fault.json", b'{"QVSFault":{"code":"500","msg":"down"}}')
    from_files("market_list", ["assets/json/getMarketsList.json"])
    from_files("outage", ["assets/json/getSystemStatus.json"])
    seed("outage", "notice.json",
         b'{"getSystemStatusResp":{"systemStatus":{"outageType":"Full","isThereAnOutage":1,'
         b'"notificationTitle":"Down","outageMessage":"<p>Back soon</p>",'
         b'"startDate":"2026-01-15T11:00:00","endDate":"2026-01-15T13:00:00"},'
         b'"Translations":{"retry":"Try again","close":"Quit","continue":"Go on"}}}')
    seed("outage", "errors.json", b'{"getSystemStatusResp":{"errors":{"errCd":"1","errMsg":"none"}}}')
    from_files("login", ["assets/json/login.json", "assets/json/changePassword.json"])
    for name, data in LOGIN_ANSWERS.items():
        seed("login", name, data)
    from_files("records", sorted(glob.glob(os.path.join(ROOT, "assets/json/*.json"))))
    seed("records", "typed.json",
         b'{"marketId":"0x1f","isSelected":true,"marketCd":5,"languages":[{"langCd":"en"},null,3],'
         b'"startDate":1767225600000,"endDate":"2026-01-15T13:00:00Z","maxSearchResults":"1e3"}')
    seed("records", "stored.txt", b'[{"@class":"MarketVO","marketId":1,"languages":[]}]')
    for name, data in ADDRESSES.items():
        seed("address_file", name, data)
        seed("address_file", name + ".gz", packed(data))
    for name, data in PHONES.items():
        seed("phone_file", name, data)
        seed("phone_file", name + ".gz", packed(data))
    patterns = {
        "postcode": b"^[A-Z]{1,2}[0-9][A-Z0-9]? ?[0-9][A-Z]{2}$\nSW1A 1AA",
        "digits": b"^\\d{6,10}$\n0123456789",
        "unicode": b"^[\\p{L} '\\-]+$\nJos\xc3\xa9 O'Neil",
        "restrict-range": b"0-9A-Z\\-\nab-12CD",
        "restrict-caret": b"^a-z^0-9\nHello 42",
        "invalid": b"([a-z\nabc",
    }
    for name, data in patterns.items():
        seed("input_patterns", name, data)
    formats = {
        "price": b"%.2f\n1234.5",
        "flags": b"%-+#08.3f|%05d|%x|%X|%o|%c|%s|%%\n-12.5\n42\n255\n255\n8\n65\ntext",
        "width": b"%10s|%-10s|%.3s\nabc\ndef\nghijkl",
        "cut": b"total: %",
        "nan": b"%d %i %u\nabc\n\n1e300",
    }
    for name, data in formats.items():
        seed("printf_format", name, data)
    masks = {
        "login.json": b'{"login":{"userId":"rep1","password":"s3cret!","token":"abc.def",'
                      b'"profile":{"quickPayPin":"1234","newPassword":"x"}}}',
        "list.json": b'[{"Password":"p"},{"token":["a",1,null]},{"logFile":"UEsDBA=="}]',
        "query.txt": b"userId=rep1&password=s%3Dcret&token=abc&x=",
        "url.txt": b"https://gw.example/login?password=abc&token=t#frag",
        "page.html": b'<html>"password": "abc", \'token\':"def"</html>',
    }
    for name, data in masks.items():
        seed("log_masker", name, data)
    requests = {
        "query.txt": b"http://gw.example/x?a=1;sessionToken=t&b\n\n",
        "path.txt": b"http://gw.example/a;pinCode=1/b=2?q#access_token=z\n\n",
        "userinfo.txt": b"http://rep:pw@gw.example:8080/\n\n",
        "header.txt": b"http://gw.example/\nContent-Type X-Auth-Token\n",
        "json.txt": b'http://gw.example/\nContent-Type\n{"req":{"pa\\u0073swd":"x"}} trailing',
        "form.txt": b"http://gw.example/\nPOST\nlogonId=u&logonPassword=%41+b",
        "redirect.txt": b"https://gw.example/a?token=t\nGET\nhttp://127.0.0.1/b",
    }
    for name, data in requests.items():
        seed("send_rule", name, data)


if __name__ == "__main__":
    main()
